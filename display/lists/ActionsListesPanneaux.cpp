// The zoomed grid frame's panels as the resource lists' drop reaches them.
#include "display/lists/ActionsListes.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"

// The three hooks share this lookup, which asks for the frame at each call instead of keeping a
// pointer, so a frame gone since the last call gives no panel.
void InstallerPanneauxGrilleZoom() {
  auto panneau = [](Integer i) -> TGrilleZoomAvecLabel* {
    TFicheAffichageGrilleZoom* cadre = FicheAffichageGrilleZoom();
    if (!cadre || i < 1 || i > 4) return nullptr;
    TGrilleZoomAvecLabel* p = cadre->Grilles(i);
    return p && p->Visible() ? p : nullptr;
  };
  // Four is answered even when a panel is hidden; that panel then gives an empty rectangle and
  // ignores Afficher.
  PanneauxGrilleZoom.Nombre = [] { return FicheAffichageGrilleZoom() ? Integer(4) : Integer(0); };
  PanneauxGrilleZoom.RectangleEcran = [panneau](Integer i) {
    TGrilleZoomAvecLabel* p = panneau(i);
    if (!p) return TRect{};
    const TPoint coin = p->ClientToScreen(TPoint{0, 0});
    return TRect{coin.X, coin.Y, coin.X + p->Width(), coin.Y + p->Height()};
  };
  PanneauxGrilleZoom.Afficher = [panneau](Integer i, Byte genre, Cardinal numero) {
    if (TGrilleZoomAvecLabel* p = panneau(i)) {
      p->SetGenre(genre);
      p->AfficherRessource(numero);
    }
  };
}
