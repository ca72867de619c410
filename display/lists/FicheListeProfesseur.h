// The teachers list of the teachers tab's displays: one row per teacher
// shown with civility, code, name, first name, identifier, the password's
// mask (for the base's administrator), e-mail, family, the hour columns
// (with the right to consult the teachers' hours; the apprentice-centre
// period columns under that management), days of presence, owner,
// subjects, visibility and publishable mark; teachers created on the
// creation line, cells edited in place with the resource lists' routines;
// the civility picked in the selection dialog, the e-mail typed, the
// password typed in a masked field that never shows the stored one, the
// service contribution typed as a duration; each cell's full text as its
// hint, the double-click cursor over the weekly entries. On the "PRESENCE"
// display the list keeps the names and the days of presence, adds the
// teachers' weeks of presence and creates nothing.
// What the resource lists share is TFicheListeRessource's. Qt-free.
#pragma once

#include <string>

#include "display/lists/FicheListeRessource.h"

// The hundredths of an hour a contribution typed in minutes is stored as
// (rounded to the nearest), worked out over 64 bits; -1 when negative or
// when they do not fit the stored field.
Int64 CentiemesApportDeMinutes(Integer minutes);

// The cell editor of a teacher's first name: on the creation line kept for
// the creation, on a row written (the row's teacher is current once
// entered).
void EditerPrenomProfesseur(TOWKCustomList* l, Integer col, Integer row, bool& continuer,
                            TypeToucheDeValidation& touche);

class TFicheListeProfesseur : public TFicheListeRessource {
  Q_CLASS(TFicheListeProfesseur, TFicheListeRessource)
 public:
  explicit TFicheListeProfesseur(TComponent* owner = nullptr);

  // The rows again; on the "PRESENCE" display the weeks of presence
  // computed again first.
  void Actualiser(bool suivre) override;
  // The multiple-room mark cleared, then the row's teacher made current.
  void RendreCourant(Cardinal element) override;
  // Nothing is entered on the "PRESENCE" display.
  bool ModificationPermise(Integer colonne, Integer ligne) const override;
  bool DroitSuppression() const override;
  std::string CleDeCritere(Byte critere) const override;
  void Trier() override;
  // The criterion made the user's screen criterion of the list, then the
  // list sorted on it with its rows refreshed.
  void TrierSurCritere(Byte critere) override;
  std::string Titre() const override;
  bool CreationPermise() const override;
  void DefinirColonnes() override;
  // The visibility and the apprentice-centre period columns react in every mode.
  bool ColonneToujoursEditable(const std::string& cle) const override;
  bool DroitModification() const override;
  // On the "PRESENCE" display the weeks' column sorts by the number of
  // days of presence.
  Byte CritereDeCle(const std::string& cle) const override;

  // The hint of a data cell: the full text of the row's teacher in the
  // column (the e-mail unmasked, never the password); "" for the columns
  // without one. A positive gap adds "EcrListeProfesseurHintRougeEcart"
  // (alone when the text fits the column) and `largeurSup` then keeps the
  // hint shown. The resources' and relations' positions are kept.
  std::string TexteBulleProfesseur(const std::string& cle, Integer ligne, Integer& largeurSup) const;
  // The mouse moved over the list (its client coordinates): the cursor of
  // the cell (ListeProfesseursRegles.h).
  void SourisDeplacee(Integer x, Integer y);
  // The current display was "PRESENCE" when the frame was made.
  bool Presence() const { return presence_; }

  TQSSkinListe* ListeProfesseurs = nullptr;

 protected:
  bool Construire() override;

 private:
  bool presence_ = false;
};
