// An empty Windows program: what Wine alone costs in memory.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, char*, int) {
    Sleep(INFINITE);
    return 0;
}
