/*
 * Logs one short list of ints and does nothing else.
 */
#include "velmoraCppLibs/testScreens/XQTestLayer_XQEncoder.h"

#include "velmoraCppLibs/utils/XQContainerUtils.h"

void XQTestLayer_XQEncoder::run() {
    engine::logDebug("{}", XQContainerUtils::getLogString<int>({101, 102, 103}));
}
