// Excel's constants, under Excel's names.
#pragma once

namespace velmora::excel {

constexpr int xlOpenXMLWorkbook = 51;

}  // namespace velmora::excel
