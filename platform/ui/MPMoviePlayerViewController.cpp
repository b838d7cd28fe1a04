#include "platform/ui/MPMoviePlayerViewController.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(MPMoviePlayerViewController)
