/*
 * Chooses the formatter of a file from a registry of classes, then reads and writes table files
 * and the library database file. The registry is walked in registration order and the first class
 * that accepts wins, so order matters. Reading starts with LireEntete, then a "next" test precedes
 * each read: for the database file that test consumes the block's marker, and the read that
 * follows starts just after it. Writing mirrors the same layout.
 */
#include "netlib/NetFormatter.h"

#include <algorithm>
#include <vector>

#include "netlib/NetBase.h"
#include "netlib/NetDonnee.h"
#include "netlib/NetFichier.h"
#include "platform/ByteOrder.h"
#include "platform/Collation.h"
#include "platform/SysUtils.h"

namespace {
// Built on first call, so a registration made during static initialisation finds it ready whatever
// the order of the source files; never deleted, so it also outlives static destruction.
std::vector<const TClasseNetFormatter*>& Registre() {
  static auto* registre = new std::vector<const TClasseNetFormatter*>();
  return *registre;
}

template <class F>
TNetFormatter* Fabriquer(TNetFichier* fichier, TStream* flux) {
  return new F(fichier, flux);
}

// Two 0xFF bytes read as a signed 16-bit value give -1, the start of a table file's header slot.
bool OldXiAccepteLecture(SmallInt valeur, const std::string&) { return valeur == -1; }
// This class is asked before the database one, so an ".OWK" file reaches the database formatter
// only when EstControle() is true.
bool OldXiAccepteEcriture(TNetFichier* fichier) { return !fichier->EstControle(); }
bool DatabaseAccepteLecture(SmallInt valeur, const std::string&) { return valeur == MagicNetDatabase; }
bool DatabaseAccepteEcriture(TNetFichier* fichier) { return CompareText(fichier->Code(), ".OWK") == 0; }

// Registered at start-up, in this order (the program's control file
// formatter comes after them).
struct Inscription {
  // Only addresses are stored, so the Classe objects defined further down need not be initialised
  // yet.
  Inscription() {
    InscrireFormatter(&TNetOldXiFormatter::Classe);
    InscrireFormatter(&TNetDatabaseFormatter::Classe);
  }
} inscription;
}  // namespace

const TClasseNetFormatter TNetOldXiFormatter::Classe = {"TNetOldXiFormatter", OldXiAccepteLecture,
                                                        OldXiAccepteEcriture, Fabriquer<TNetOldXiFormatter>};
const TClasseNetFormatter TNetDatabaseFormatter::Classe = {
    "TNetDatabaseFormatter", DatabaseAccepteLecture, DatabaseAccepteEcriture, Fabriquer<TNetDatabaseFormatter>};

void InscrireFormatter(const TClasseNetFormatter* classe) {
  auto& r = Registre();
  if (std::find(r.begin(), r.end(), classe) == r.end()) r.push_back(classe);
}

void RetirerFormatter(const TClasseNetFormatter* classe) { std::erase(Registre(), classe); }

const TClasseNetFormatter* TrouverFormatterLecture(TNetFichier* fichier, TStream* flux) {
  SmallInt valeur = 0;
  if (flux && flux->GetSize() >= 2) {
    const Int64 position = flux->GetPosition();
    Byte octets[2] = {0, 0};
    flux->SetPosition(0);
    // Bytes 0B 0D give 0x0D0B, that is 3339. A short read leaves 0, which neither class of this
    // file accepts.
    if (flux->Read(octets, 2) == 2) valeur = GetLEInt16(octets);
    flux->SetPosition(position);
  }
  for (const TClasseNetFormatter* c : Registre())
    if (c->AccepteLecture(valeur, fichier->Code())) return c;
  return nullptr;
}

const TClasseNetFormatter* TrouverFormatterEcriture(TNetFichier* fichier) {
  for (const TClasseNetFormatter* c : Registre())
    if (c->AccepteEcriture(fichier)) return c;
  return nullptr;
}

// --- table files ---------------------------------------------------------

TErreur* TNetOldXiFormatter::LireDonneeSuivante() {
  // Counted before loading, so a failed load or an absent data object still ends the reading:
  // DonneeSuivante answers false until LireEntete resets the count.
  ++lus_;
  TCustomNetDonnee* donnee = fichier_->Donnee(0);
  return donnee ? donnee->Charger(this) : nullptr;
}

TErreur* TNetOldXiFormatter::EcrireDonnee(TCustomNetDonnee* donnee) { return donnee->Sauver(this); }

// --- the library database file -------------------------------------------

void TNetDatabaseFormatter::EncoderEntete(const TypeVersionBase& version, Byte* entete) {
  // Clears the bytes the name does not fill, which would otherwise carry the buffer's previous
  // content into the file.
  std::fill_n(entete, TailleEnteteNetDatabase, Byte(0));
  PutLEInt16(entete, MagicNetDatabase);
  entete[2] = 1;
  entete[3] = 0;
  // The length must fit one byte. A 300-character name keeps its first 255, which end at 5 + 255 =
  // 260, right where the major number starts.
  const std::size_t longueur = std::min<std::size_t>(version.Nom.size(), 255);
  entete[4] = Byte(longueur);
  std::copy_n(version.Nom.data(), longueur, entete + 5);
  PutLEInt32(entete + 260, version.Majeur);
  PutLEInt32(entete + 264, version.Mineur);
  PutLEInt32(entete + 268, version.Release);
  PutLEInt32(entete + 272, version.Build);
}

TypeVersionBase TNetDatabaseFormatter::DecoderEntete(const Byte* entete) {
  TypeVersionBase v;
  v.Nom.assign(reinterpret_cast<const char*>(entete + 5), entete[4]);
  v.Majeur = GetLEInt32(entete + 260);
  v.Mineur = GetLEInt32(entete + 264);
  v.Release = GetLEInt32(entete + 268);
  v.Build = GetLEInt32(entete + 272);
  return v;
}

TErreur* TNetDatabaseFormatter::LireEntete() {
  Byte entete[TailleEnteteNetDatabase];
  if (LireDonnees(entete, TailleEnteteNetDatabase) < TailleEnteteNetDatabase)
    return new TErreur(Format("LireEnteteFichier %s : Erreur chargement", {fichier_->NomFichier()}));
  // Without a base the decoded version is dropped, yet the parameters that follow the header are
  // still read.
  if (TNetBase* base = fichier_->Base()) {
    base->ChangerVersion(DecoderEntete(entete));
    base->FermerTables();
  }
  if (fichier_->AvecParametres()) return fichier_->LireParametres(this, 0x7FFFFFFF);
  return nullptr;
}

bool TNetDatabaseFormatter::BlocSuivant(const char* marque) {
  const Int64 position = Position();
  // A string needs at least its 4-byte length; fewer bytes left means no further block.
  if (Taille() - position < 4) return false;
  std::string lu;
  try {
    LireString(lu);
  } catch (const Exception&) {
    lu.clear();
  }
  if (!LectureIncomplete() && lu == marque) return true;
  // A failed or different marker must leave no trace: the flag is cleared and the position put
  // back so another marker can be tried. On a "CMD" block, DonneeSuivante reads "CMD", rewinds,
  // and CommandeSuivante then reads it again.
  lectureIncomplete_ = false;
  SetPosition(Integer(position));
  return false;
}

TErreur* TNetDatabaseFormatter::LireDonneeSuivante() {
  LireString(nomLu_);
  // The lookup uses only the name, but the class name must be consumed too: the object's content
  // starts after it.
  LireString(classeLue_);
  TCustomNetDonnee* donnee = fichier_->Base() ? fichier_->Base()->DonneeParNom(nomLu_) : nullptr;
  if (!donnee) return new TErreur(Format("LireDonnee %s : Erreur chargement", {nomLu_}));
  TErreur* erreur = nullptr;
  TErreur::RattacherA(donnee->Charger(this), erreur, Format("LireDonnee %s : Erreur chargement", {nomLu_}));
  return erreur;
}

// Command blocks would make the reader create an object of a class named in
// the file and run it against a data object named in the file. Nothing in
// this program writes them, so a file that holds one is refused.
TErreur* TNetDatabaseFormatter::LireCommande(TCommandeModification*& commande) {
  // Cleared first, so the caller never keeps an old pointer beside the error.
  commande = nullptr;
  return new TErreur(Format("LireCommande %s : bloc de commandes refusé", {fichier_->NomFichier()}));
}

TErreur* TNetDatabaseFormatter::EcrireEntete() {
  Byte entete[TailleEnteteNetDatabase];
  // Without a base, a default version (empty name, four zeros) still fills the 276 bytes, which
  // keeps the parameters at their offset.
  EncoderEntete(fichier_->Base() ? fichier_->Base()->Version() : TypeVersionBase{}, entete);
  EcrireDonnees(entete, TailleEnteteNetDatabase);
  if (fichier_->AvecParametres()) return fichier_->EcrireParametres(this, 0x7FFFFFFF);
  return nullptr;
}

TErreur* TNetDatabaseFormatter::EcrireDonnee(TCustomNetDonnee* donnee) {
  TErreur* erreur = nullptr;
  const std::string titre = Format("EcrireDonnee %s : Erreur écriture", {donnee->Nom()});
  try {
    // Marker, name, class name, content: the order BlocSuivant and LireDonneeSuivante expect. An
    // exception on the way becomes a TErreur, like a failure answered by Sauver.
    EcrireString("DATA");
    EcrireString(donnee->Nom());
    EcrireString(donnee->ClassName());
    TErreur::RattacherA(donnee->Sauver(this), erreur, titre);
  } catch (const Exception& ex) {
    TErreur::RattacherA(new TErreur(ex.Message), erreur, titre);
  }
  return erreur;
}

TErreur* TNetDatabaseFormatter::EcrireCommande(TObject* commande) {
  // Appends after whatever the stream already holds, wherever its position was.
  Flux()->Seek(0, TSeekOrigin::soEnd);
  EcrireString("CMD");
  EcrireObjet(commande, nullptr);
  return nullptr;
}
