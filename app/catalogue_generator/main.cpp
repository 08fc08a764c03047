// The catalogue's build step: catalogue_generator CONTENT_DIR OUT_DIR [FRAMEWORK_DIR]
#include <iostream>

#include "app/catalogue_generator/catalogue_generator.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: catalogue_generator CONTENT_DIR OUT_DIR [FRAMEWORK_DIR]\n";
        return 2;
    }
    return catalogue_generator::GenerateCatalogue(argv[1], argv[2], std::cerr, argc == 4 ? argv[3] : "");
}
