// The cloud copy's answers from the phone side: the keys it delivers ("key#value") and the failure
// codes. The first byte picks the answer.
#include <cstddef>
#include <cstdint>

#include "fuzz_app.h"
#include "shell/save/cloud/i_cloud.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bistro_fuzz::App();
    const bistro_fuzz::Input in = bistro_fuzz::Split(data, size);
    bistro::iCloud* cloud = bistro::iCloud::GetInstance();
    switch (in.choice % 4) {
        case 0: cloud->ReceiveData(in.text); break;
        case 1: cloud->OnUploadFailed(in.text); break;
        case 2: cloud->OnDownloadFailed(in.text); break;
        default: cloud->SetUploadData(in.text, in.text); break;
    }
    return 0;
}
