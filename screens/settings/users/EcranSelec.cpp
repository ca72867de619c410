/*
 * Offers a list of candidate users and gives the selected ones a profile for a base entry.
 * ChoisirUtilisateursAAffecter checks that both numbers exist and works out the candidates before
 * any dialog is made; it then sets the profile and base, fills the list, places the dialog and
 * runs it modally. The list draws from the dialog's own copy of the candidates, data row n being
 * entry n - 1. Validating turns the selected rows into user numbers, passes them on in one call
 * and closes with mrOk, which the caller receives as true.
 */
#include "screens/settings/users/EcranSelec.h"

#include <algorithm>
#include <string>

#include "database/GardePositionXi.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Forms.h"
#include "screens/settings/GenresReglages.h"
#include "ui/controls/GraphPan.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/FichesSimples.h"

namespace {

constexpr Integer LargeurClient = 282, HauteurClient = 288, HauteurBoutons = 40;
constexpr Integer GenreInformation = 3;  // the message kinds of the message form
// Half of 282 is 141, so each button is 125 wide: one spans 8 to 133, the other 149 to 274, which
// leaves 8 pixels at the sides and on either side of the middle.
constexpr Integer Demi = LargeurClient / 2;

// The candidates' list over the two buttons, each of no alignment group.
const TDescriptionControle kControles[] = {
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TEcranSelec, ListeSelection)), .L = LargeurClient,
     .H = HauteurClient - HauteurBoutons},
    {.Genre = kBoutonLegende, .Nom = SansNom(Q_MEMBRE(TEcranSelec, BoutonAnnuler)), .X = 8, .Y = HauteurClient - 33,
     .L = Demi - 16, .H = 26, .Legende = "EcranSelectionSupConstFermer", .Option = 2},
    {.Genre = kBoutonLegende, .Nom = SansNom(Q_MEMBRE(TEcranSelec, BoutonValider)), .X = Demi + 8,
     .Y = HauteurClient - 33, .L = Demi - 16, .H = 26, .Legende = "EcranSelectionSupConstValider", .Option = 2},
};

}  // namespace

TEcranSelec::TEcranSelec(TComponent* owner) : TQSSkinFormArrondie(owner) {
  fiches_simples::PreparerFiche(this, LargeurClient, HauteurClient, false);
  TControlesNommes controles(this);
  controles.Construire(kControles);
  // No title row; several candidates may be selected; code and name.
  ListeSelection->SetDefaultRowHeight(17);
  ListeSelection->Liste()->SupprimerColonnes();
  ListeSelection->SetFixedCols(0);
  ListeSelection->SetFixedRows(0);
  ListeSelection->SetScrollBars(ssVertical);
  ListeSelection->SetOWKOptions(TOWKOptions{AvecMultiSelec});
  // One routine paints both columns. Data rows count from 1, so a row below 1 or past the
  // candidates is left undrawn instead of indexing outside the vector.
  auto cellule = [this](TOWKCustomList* l, Integer col, Integer row, TListOWKDrawState, TRect& rect) {
    const Integer donnee = l->LigneDonnee(row);
    const std::size_t i = std::size_t(donnee - 1);
    if (donnee < 1 || i >= candidats_.size()) return;
    TCanvas* c = l->Canvas();
    const bool choisie = l->LigneEstSelectionnee(donnee);
    c->Brush()->SetColor(choisie ? l->CouleurSelection() : clWhite);
    c->FillRect(rect);
    c->Font()->SetColor(choisie ? clWhite : clBlack);
    DessinerTexteCellule(c, rect, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                         col == 0 ? candidats_[i].Code : candidats_[i].Nom, 3);
  };
  ListeSelection->AjouterColonne("1", 80, nullptr, nullptr, cellule, nullptr);
  ListeSelection->AjouterColonne("2", 100, nullptr, nullptr, cellule, nullptr);
  BoutonAnnuler->ModalResult = mrCancel;
  BoutonAnnuler->Cancel = true;
  BoutonValider->SetDefault(true);
  BoutonValider->OnClick = [this](TObject*) { AffecterSelection(); };
  ListeSelection->OnDblClick = [this](TObject*) { AffecterSelection(); };
  SetCaption(TraduireCle("EcranSelectionEcrSelecUtilisateurs"));
}

// The copy is replaced before the row count changes, because painting reads candidats_ by row
// number.
void TEcranSelec::Remplir(const std::vector<TLigneUtilisateurAdmin>& candidats) {
  candidats_ = candidats;
  ListeSelection->ActualiserNombreLignes(Integer(candidats_.size()), 0, 1);
  ListeSelection->Invalidate();
}

// Selected rows 2 and 5 give the numbers of candidats_[1] and candidats_[4]. With nothing selected
// the list of numbers is empty, and the dialog still closes with mrOk.
void TEcranSelec::AffecterSelection() {
  std::vector<Cardinal> numeros;
  for (Integer i = 1; i <= ListeSelection->NombreLignesSelectionnees(); ++i) {
    const Integer ligne = ListeSelection->LigneSelectionnee(i);
    if (ligne >= 1 && ligne <= Integer(candidats_.size())) numeros.push_back(candidats_[std::size_t(ligne - 1)].Numero);
  }
  AffecterUtilisateurs(numeros, Profil, Base);
  SetModalResult(mrOk);
}

void TEcranSelec::AfficherPres(const TRect& r) {
  const Integer l = Width(), h = Height();
  const Integer ecranL = Screen->Width(), ecranH = Screen->Height();
  // On a 1920 by 1080 screen, a 300 by 320 dialog beside a rectangle from (100, 200) to (400, 700)
  // goes to left 400, top 188. Were the right edge at 1800, 1800 + 300 would pass 1920 and the
  // dialog would go to r.Left - 300.
  Integer haut = r.Top > 0 ? r.Top - 12 : (ecranH - h) / 2;
  if (haut + h > ecranH || haut < 0) haut = (ecranH - h) / 2;
  Integer gauche = r.Right;
  if (gauche + l > ecranL) gauche = r.Left - l;
  if (gauche <= 0) gauche = (ecranL - l) / 2;
  SetPosition(poDesigned);
  SetBounds(gauche, haut, l, h);
}

bool ChoisirUtilisateursAAffecter(TControl* liste, Cardinal profil, Cardinal base) {
  Byte genre = 0;
  {
    // Genre is read while the search still has GroupesUtilisateurs on the profile, and is kept in
    // a local because the guards end with this block.
    TGardePositionXi gardeProfil(GroupesUtilisateurs);
    TGardePositionXi gardeBase(ProfilsServeurs);
    if (!ChercherProfilParNumero(profil) || !ChercherProfilServeurParNumero(base)) return false;
    genre = GroupesUtilisateurs->Genre;
  }
  const std::vector<TLigneUtilisateurAdmin> candidats = CandidatsAffectation(profil, base);
  if (candidats.empty()) {
    AfficherMessage(GenreInformation,
                    TraduireCle(genre == GenreGroupeAdministration ? "EcranSelectionAucunAdministrateurDisponible"
                                                                    : "EcranSelectionAucunUtilisateurDisponible"),
                    TraduireCle("EcranSelectionAffectationImpossible"), MB_Ok);
    return false;
  }
  return fiches_simples::AvecFicheSkinee<TEcranSelec>([&](TEcranSelec* f) {
    // Both must be set before ShowModal, since AffecterSelection reads them when the user
    // validates.
    f->Profil = profil;
    f->Base = base;
    f->Remplir(candidats);
    if (liste) {
      const TPoint coin = liste->ClientToScreen(TPoint{0, 0});
      f->AfficherPres(TRect(coin.X, coin.Y, coin.X + liste->Width(), coin.Y + liste->Height()));
    }
    return f->ShowModal() == mrOk;
  });
}
