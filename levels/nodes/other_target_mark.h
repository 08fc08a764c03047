#pragma once

class ParkArea;

// Optional targets show red on the minimap: the bay's own minimap point takes the colour.
void MarkBayAsOtherTarget(ParkArea* bay);
