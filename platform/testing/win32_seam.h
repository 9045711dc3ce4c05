// Test seam for the win32 service.
#pragma once
