#include "ui/controls/VclDialogue.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "database/ComparaisonsCles.h"
#include "database/RecordStore.h"
#include "framework/Traceur.h"
#include "platform/SysUtils.h"
#include "platform/qt/Forms.h"
#include "ui/controls/FichesMessage.h"

TCrochetAfficherMessage CrochetAfficherMessage;
TCrochetAfficherMessageAvecDelai CrochetAfficherMessageAvecDelai;
std::string TitreMessages;
THook<Integer(TOWKMessageForm*)> MontrerFicheMessageHook{[](TOWKMessageForm* fiche) { return fiche->ShowModal(); }};

namespace {

// A message waiting in the queue. The record lives in the record store's
// memory only; its text and its control reference are the record's own.
struct TypeMessageEnFile {
  char* Texte;             // zero-terminated copy
  char Titre[256];         // length byte, then at most 255 characters
  Byte Genre;
  Byte Boutons;
  TComponentRef* Controle; // the control to show, nullptr for none
  Integer Delai;           // ms before the form closes by itself, 0 for never
  Cardinal Numero;         // from the counter: the key of index 1, oldest first
};

TypeMessageEnFile* FileMessages = nullptr;
Cardinal CompteurMessages = 0;
// The queue is being shown: a message asked for meanwhile waits its turn.
bool FileEnCours = false;

void CreerFileMessages() {
  XiCreer(FileMessages, 0, sizeof(TypeMessageEnFile), 1);
  XiDeclarerIndex(FileMessages, 1, 1, true);
  XiDeclarerCle(FileMessages, 1, 1, &FileMessages->Numero, 4, ComparerCardinal);
}

void LibererContenu(const TypeMessageEnFile& m) {
  delete[] m.Texte;
  delete m.Controle;
}

void LibererFileMessages() {
  if (!FileMessages) return;
  for (XiPremier(FileMessages, 1); XiStatut > 0; XiSuivant(FileMessages, 1)) LibererContenu(*FileMessages);
  XiLiberer(FileMessages);
  FileMessages = nullptr;
}

void MettreMessageEnFile(const std::string& texte, const std::string& titre, TypeGenreMessage genre,
                         TypeBoutonsMessage boutons, TControl* controle, Integer delai) {
  if (!FileMessages) return;
  TypeMessageEnFile& m = *FileMessages;
  std::memset(&m, 0, sizeof m);
  std::size_t n = std::strlen(texte.c_str());
  m.Texte = new char[n + 1];
  std::memcpy(m.Texte, texte.c_str(), n + 1);
  std::size_t t = std::min<std::size_t>(titre.size(), 255);
  m.Titre[0] = char(t);
  std::memcpy(m.Titre + 1, titre.data(), t);
  m.Genre = genre;
  m.Boutons = boutons;
  m.Controle = controle ? new TComponentRef(controle->Ref()) : nullptr;
  m.Delai = delai;
  m.Numero = ++CompteurMessages;
  if (!XiAjouter(FileMessages)) LibererContenu(m);
}

Integer MontrerMessageEnFile(const TypeMessageEnFile& m) {
  TControl* controle = m.Controle ? static_cast<TControl*>(m.Controle->Get()) : nullptr;
  // The control was freed while its message waited: nothing left to show.
  if (m.Controle && !controle) return RM_Annuler;
  TWinControl* ancienParent = controle ? controle->Parent() : nullptr;
  TComponentRef refParent = ancienParent ? ancienParent->Ref() : TComponentRef();
  TOWKMessageForm* fiche = nullptr;
  Integer resultat = RM_Annuler;
  // The borrowed panels and the control always go back, and the form goes.
  struct Rendre {
    TOWKMessageForm*& fiche;
    TComponentRef controle, parent;
    ~Rendre() {
      ModeleMessages()->ReprendrePanneaux();
      if (auto* c = static_cast<TControl*>(controle.Get())) {
        // Without a former parent the control leaves the form before it goes.
        c->SetParent(static_cast<TWinControl*>(parent.Get()));
      }
      FreeAndNil(fiche);
    }
  } rendre{fiche, controle ? controle->Ref() : TComponentRef(), refParent};
  std::string titre(m.Titre + 1, std::size_t(Byte(m.Titre[0])));
  fiche = ConstruireFicheMessage(m.Texte ? m.Texte : "", titre, m.Genre, m.Delai, controle, m.Boutons);
  resultat = MontrerFicheMessageHook(fiche);
  return resultat;
}

Integer TraiterFileMessages() {
  if (FileEnCours) return RM_Annuler;
  FileEnCours = true;
  // Cleared however the run ends: a form that failed to show must not leave
  // every later message waiting for ever.
  struct Fin {
    ~Fin() { FileEnCours = false; }
  } fin;
  Integer resultat = RM_Annuler;
  while (XiNombreFiches(FileMessages) > 0) {
    XiPremier(FileMessages, 1);
    TypeMessageEnFile m = *FileMessages;
    XiEmpilerPosition(FileMessages);
    // The message leaves the queue once shown, or when showing it failed.
    struct Retirer {
      ~Retirer() {
        XiDepilerPosition(FileMessages);
        LibererContenu(*FileMessages);
        XiSupprimer(FileMessages);
      }
    } retirer;
    resultat = MontrerMessageEnFile(m);
  }
  return resultat;
}

bool EcranDisponible() { return WidgetSet().HasDisplay(); }

}  // namespace

Integer AfficherMessageSansEcran(const std::string& texte, const std::string& titre, TypeBoutonsMessage boutons) {
  std::fprintf(stderr, "%s%s%s\n", titre.c_str(), titre.empty() ? "" : " : ", texte.c_str());
  return ReponseParDefautBoite(StyleBoiteMessage(boutons));
}

Integer AfficherMessageParDefaut(bool afficher, const std::string& texte, const std::string& titre,
                                 TypeGenreMessage genre, TypeBoutonsMessage boutons, TControl* controle, Integer,
                                 Integer, Integer, bool immediat) {
  if (!afficher) return (boutons & BMS_Ok) ? RM_Ok : RM_Oui;
  if (!EcranDisponible()) return AfficherMessageSansEcran(texte, titre, boutons);
  if (FileMessages) {
    MettreMessageEnFile(texte, titre, genre, boutons, controle, 0);
    return immediat ? TraiterFileMessages() : RM_Annuler;
  }
  return MessageBox(texte, titre, StyleBoiteMessage(boutons));
}

void AfficherMessageAvecDelaiParDefaut(const std::string& texte, const std::string& titre, Integer delai,
                                       TypeGenreMessage genre, TypeBoutonsMessage boutons, Integer, bool immediat) {
  if (!EcranDisponible()) {
    AfficherMessageSansEcran(texte, titre, boutons);
    return;
  }
  MettreMessageEnFile(texte, titre, genre, boutons, nullptr, delai);
  if (immediat) TraiterFileMessages();
}

Integer AfficherMessage(bool afficher, const std::string& texte, const std::string& titre, TypeGenreMessage genre,
                        TypeBoutonsMessage boutons, TControl* controle, Integer reserve1, Integer reserve2,
                        Integer reserve3, bool immediat) {
  if (!CrochetAfficherMessage) CrochetAfficherMessage = &AfficherMessageParDefaut;
  return CrochetAfficherMessage(afficher, texte, titre, genre, boutons, controle, reserve1, reserve2, reserve3,
                                immediat);
}

void AfficherMessageAvecDelai(const std::string& texte, const std::string& titre, Integer delai,
                              TypeGenreMessage genre, TypeBoutonsMessage boutons, Integer reserve, bool immediat) {
  if (!CrochetAfficherMessageAvecDelai) CrochetAfficherMessageAvecDelai = &AfficherMessageAvecDelaiParDefaut;
  CrochetAfficherMessageAvecDelai(texte, titre, delai, genre, boutons, reserve, immediat);
}

void InitialiserMessages() {
  if (FileMessages) return;
  TracerModule("Initialisation du module VclDialogue.");
  TitreMessages = ExtractFileName(Application->ExeName());
  ModeleMessages();
  CompteurMessages = 0;
  CreerFileMessages();
  FileEnCours = false;
}

void FinaliserMessages() {
  if (!FileMessages) return;
  TracerModule("Finalisation du module VclDialogue.");
  LibererFileMessages();
  TitreMessages.clear();
  LibererModeleMessages();
}

Integer NombreMessagesEnFile() { return Integer(XiNombreFiches(FileMessages)); }
