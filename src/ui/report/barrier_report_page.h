// The printed page of a barrier: its title and lines at the top, its energy and height
// distributions below, one above the other.
#pragma once

#include "ui/pages/barrier_page_texts.h"

class QPainter;
class QPaintDevice;

namespace vexa {

void drawBarrierPage(QPainter& painter, const QPaintDevice& device, const BarrierPageTexts& page);

} // namespace vexa
