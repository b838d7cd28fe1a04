#include "src/network/TLFFIleModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFFIleModel, TULO_PROPERTY(fileURL), TULO_PROPERTY(destinationPath), TULO_PROPERTY(tempPath),
    TULO_PROPERTY(loaded), TULO_PROPERTY(fileSize), TULO_PROPERTY(fileReceivedSize))
