// The door through which libFuzzer reaches the target that $VELLMOR_FUZZ_TARGET names. See tools/fuzz/run.

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "stress/Stress.h"

using namespace Vellmor::Stress;

namespace {
const FuzzTarget* chosen = nullptr;
}

// The last argument is the corpus folder, which is given the target's examples to start from.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const char* name = std::getenv("VELLMOR_FUZZ_TARGET");
    for (const FuzzTarget& target : FuzzTargets()) {
        if (!name) std::cout << target.name << '\n';
        if (name && target.name == name) chosen = &target;
    }
    if (!chosen) std::exit(name ? 1 : 0);
    int number = 0;
    for (const std::string& example : chosen->examples()) {
        std::ofstream(std::string((*argv)[*argc - 1]) + "/example-" + std::to_string(++number)) << example;
    }
    std::atexit(EndFuzzing);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    chosen->read(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
