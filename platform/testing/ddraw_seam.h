// Test seam for the ddraw service.
#pragma once
