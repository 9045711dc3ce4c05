// The shell's side of WaitFrame.
#pragma once

// The first WaitFrame counts from here: WinMain calls it when InitGame returns.
void StartFrameWait();
