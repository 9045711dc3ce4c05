// Test seam for the dsound service.
#pragma once
