#pragma once

class QImage;
class QLabel;

namespace kav {

// Shows a picture in a frame of the editor as large as the frame allows,
// in its own proportions and centred: a portrait photo stays upright and
// narrow, as the game will show it. A null picture empties the frame.
void montre_en_proportion(QLabel *cadre, const QImage &image);

} // namespace kav
