// The bistro executable. (Being written: flags and backends come next.)
#include "engine/core/application.h"

int main() {
    engine::Application app;
    app.Run(1, 0);
    return 0;
}
