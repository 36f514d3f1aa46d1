/*
 * Prints a line to standard output and flushes it at once.
 */
#include "core/console.h"

#include <iostream>

namespace brivo {

void print_f(std::string_view line) {
    std::cout << line << std::endl;
}

}  // namespace brivo
