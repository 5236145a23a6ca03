#pragma once

#include "driver/TempFolder.h"
