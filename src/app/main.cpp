#include "app/LumadexMain.h"

int main(int argc, char** argv) {
    return lumadex::runLumadex(argc, argv, QStringLiteral(LUMADEX_VERSION));
}
