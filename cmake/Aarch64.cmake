# Cross-compiles for 64-bit ARM and runs the result under qemu. tools/arm unpacks the libraries.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(ArmLibraries ${CMAKE_CURRENT_LIST_DIR}/../build/arm-libraries/usr)
set(CMAKE_PREFIX_PATH ${ArmLibraries})
set(CMAKE_CROSSCOMPILING_EMULATOR
    qemu-aarch64 -L /usr/aarch64-linux-gnu -E LD_LIBRARY_PATH=${ArmLibraries}/lib/aarch64-linux-gnu)
