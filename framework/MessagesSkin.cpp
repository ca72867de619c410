#include "framework/MessagesSkin.h"

#include <cstdio>

namespace {

TQSBDBouton BoutonParDefaut(const TMessageSkin& m) {
  for (TQSBDBouton b : {QSBOK, QSBFermer, QSBYes, QSBRetry, QSBYesToAll, QSBNo, QSBNoToAll, QSBCancel})
    if (m.Boutons.Contains(b)) return b;
  return QSBOK;
}

TQSBDBouton MontrerSansDialogue(const TMessageSkin& m) {
  std::fprintf(stderr, "%s%s%s\n", m.Titre.c_str(), m.Titre.empty() ? "" : " : ", m.Texte.c_str());
  return BoutonParDefaut(m);
}

TMessageSkin Preparer(const std::string& texte, const std::string& titre, Byte genre, Integer boutons) {
  TMessageSkin m;
  m.Dialogue = DialogueDeGenre(genre, boutons);
  m.Genre = genre;
  m.Boutons = BoutonsDeMessage(boutons);
  m.Texte = texte;
  m.Titre = titre;
  m.TitreDuMessage = genre == 0 || genre == 1 || genre == 3;
  return m;
}

}  // namespace

TMontrerMessageSkinHook MontrerMessageSkinHook{&MontrerSansDialogue};

Integer ResultatModal(TQSBDBouton bouton) {
  switch (bouton) {
    case QSBYes: return 6;
    case QSBYesToAll: return 10;
    case QSBNo: return 7;
    case QSBNoToAll: return 9;
    case QSBCancel: return 2;
    case QSBOK:
    case QSBFermer: return 1;
    case QSBRetry: return 4;
    default: return 0;
  }
}

TQSBDBoutons BoutonsDeMessage(Integer boutons) {
  TQSBDBoutons r;
  if (boutons & 0x01) r.Include(QSBYes);
  if (boutons & 0x02) r.Include(QSBNo);
  if (boutons & 0x04) r.Include(QSBCancel);
  if (boutons & 0x08) r.Include((boutons & 0xFF) == 0x0C ? QSBOK : QSBFermer);
  if (boutons & 0x10) r.Include(QSBRetry);
  if (boutons & 0x40) r.Include(QSBYesToAll);
  if (boutons & 0x80) r.Include(QSBNoToAll);
  return r;
}

TDialogueMessageSkin DialogueDeGenre(Byte genre, Integer boutons) {
  const bool seulementFermer = (boutons & 0xFF & ~0x08) == 0;
  switch (genre) {
    case 0:
    case 3: return seulementFermer ? dmsInformation : dmsConfirmation;
    case 1: return dmsConfirmation;
    case 4: return dmsMrFiche;
    default: return dmsBoiteDeDialogue;
  }
}

Integer AfficherMessageSkin(bool afficher, const std::string& texte, const std::string& titre, Byte genre,
                            Integer boutons, TObject* controle, Integer, Integer, Integer, bool) {
  if (!afficher) return genre == 3 || genre == 4 ? 1 : 6;
  TMessageSkin m = Preparer(texte, titre, genre, boutons);
  m.Controle = controle;
  return ResultatModal(MontrerMessageSkinHook(m));
}

void AfficherMessageAvecDelaiSkin(const std::string& texte, const std::string& titre, Integer delai, Byte genre,
                                  Integer boutons, Integer, bool) {
  TMessageSkin m = Preparer(texte, titre, genre, boutons);
  m.AvecDelai = true;
  m.Delai = delai > 0 ? delai : 0;
  MontrerMessageSkinHook(m);
}
