// Test support shared by the test programs (fixtures, the simulated port).
#pragma once
