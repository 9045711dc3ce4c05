// Test seam for the dinput service.
#pragma once
