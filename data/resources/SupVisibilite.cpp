// The visibility preferences by owner, the stream parts and the default
// visibility of a new record.
#include "data/resources/SupVisibilite.h"

#include <cstring>
#include <vector>

#include "data/resources/EcransHooks.h"
#include "data/resources/SupVisibilite_p.h"
#include "database/ComparaisonsCles.h"
#include "framework/ComparateursCles.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/NetBase.h"
#include "platform/ByteOrder.h"
#include "platform/ResourceStrings.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"

// Keeps one visibility preference per user or profile, loads and saves them as a part of the
// user's settings, and derives from them the default visibility for an owner. LirePartie and
// EcrirePartie handle the framing of a part, an 8-byte header and fixed-size records, while a
// callback converts each record. AllerPreferenceVisibilite finds the preference of whichever user
// or profile is current, so callers position those tables first. Lookups move these shared tables,
// which is why the guards surround them.
Q_RESOURCESTRING(SVisibiliteTailleEnregistrement,
                 "Réglages de l'utilisateur, %s : enregistrements de %d octets au lieu de %d, partie refusée");
Q_RESOURCESTRING(SVisibiliteNombreEnregistrements,
                 "Réglages de l'utilisateur, %s : %d enregistrements annoncés, le fichier est trop court");
Q_RESOURCESTRING(SVisibiliteLectureIncomplete, "Réglages de l'utilisateur, %s : lecture incomplète");

TFichePreferenceVisibilite* PreferencesVisibilite = nullptr;
// Major version 99 passes both version tests below, so until a real version is set the settings
// are read in the layout with a header.
TypeVersionBase VersionReglagesUtilisateur{"", 99, 0, 0, 0};
THook<bool()> FiltrageVisibiliteHook;

namespace {

// Cleared at the start of each LirePartie, so it describes only the last part read.
std::string ErreurLecture;
visibilite::TPilePositions PilePreferences;

bool VersionAuMoins(const TypeVersionBase& v, Integer ma, Integer mi, Integer re, Integer bu) {
  const Integer a[4] = {v.Majeur, v.Mineur, v.Release, v.Build};
  const Integer b[4] = {ma, mi, re, bu};
  for (int i = 0; i < 4; ++i)
    if (a[i] != b[i]) return a[i] > b[i];
  return true;
}

void LireFichePreference(const Byte* s, TFichePreferenceVisibilite& f) {
  // Clears the fields and any padding; stored bytes 1 to 3 are not read.
  std::memset(static_cast<void*>(&f), 0, sizeof f);
  f.Genre = s[0];
  f.Numero = GetLE32(s + 4);
  f.Visible = s[8];
}

}  // namespace

bool ReglagesAvecVisibilites(const TypeVersionBase& v) { return VersionAuMoins(v, 3, 1, 14, 0); }
bool ReglagesAvecVisibilitesEleves(const TypeVersionBase& v) { return VersionAuMoins(v, 3, 1, 99, 0); }
std::string ErreurLectureVisibilites() { return ErreurLecture; }
bool FiltrageVisibiliteActif() { return FiltrageVisibiliteHook(); }

namespace visibilite {

// With a header, the count passed in is replaced by the one in the stream, and a different record
// size refuses the whole part. Without one, the caller's count is used. A count of 0 is a valid,
// empty part.
bool LirePartie(TStream& flux, Integer nombre, bool entete, Integer taille, const char* partie,
                const std::function<void(const Byte*)>& ajouter) {
  ErreurLecture.clear();
  if (entete) {
    Byte tete[8];
    if (flux.Read(tete, 8) != 8) {
      ErreurLecture = Format(LoadResString(SVisibiliteLectureIncomplete), {partie});
      return false;
    }
    nombre = GetLEInt32(tete);
    const Integer tailleLue = GetLEInt32(tete + 4);
    if (tailleLue != taille) {
      ErreurLecture = Format(LoadResString(SVisibiliteTailleEnregistrement), {partie, tailleLue, taille});
      return false;
    }
  }
  // The count comes from the file: never trusted beyond what the stream holds.
  if (nombre < 0 || Int64(nombre) * taille > flux.Remaining()) {
    // The product is computed in 64 bits: 300,000,000 records of 12 bytes make 3,600,000,000,
    // which a 32-bit product could not hold and might let through.
    ErreurLecture = Format(LoadResString(SVisibiliteNombreEnregistrements), {partie, nombre});
    return false;
  }
  std::vector<Byte> fiche(std::size_t(taille), 0);
  for (Integer i = 0; i < nombre; ++i) {
    if (flux.Read(fiche.data(), taille) != taille) {
      ErreurLecture = Format(LoadResString(SVisibiliteLectureIncomplete), {partie});
      // The position is now in the middle of a record, so jumping to the end keeps later reads
      // from taking misaligned bytes as data. Records already passed to the callback stay added.
      flux.Seek(0, TSeekOrigin::soEnd);
      return false;
    }
    // The same buffer serves for each record, so the callback must take what it needs before
    // returning.
    ajouter(fiche.data());
  }
  return true;
}

// The callback reads the table's current record and fills the buffer. The header count comes from
// the table and the records from the index walk, so the index must cover every record. Three
// records of 12 bytes give a header of 3 and 12, then 36 bytes.
bool EcrirePartie(TStream& flux, void* table, Integer index, Integer taille,
                  const std::function<void(Byte*)>& ecrire) {
  if (!table) return false;
  TGardeTable garde(table);
  Byte tete[8];
  PutLEInt32(tete, Integer(XiNombreFiches(table)));
  PutLEInt32(tete + 4, taille);
  bool complet = flux.Write(tete, 8) == 8;
  std::vector<Byte> fiche(std::size_t(taille), 0);
  for (bool lu = XiPremier(table, index); lu && complet; lu = XiSuivant(table, index)) {
    // Bytes that the callback leaves alone are written as 0 instead of keeping those of the
    // previous record.
    std::fill(fiche.begin(), fiche.end(), Byte(0));
    ecrire(fiche.data());
    complet = flux.Write(fiche.data(), taille) == taille;
  }
  return complet;
}

void Marquer() {
  SignalerModificationHook();
}

// The existence test comes first because the result of the lookup is dereferenced.
bool BaseEnLecture() { return BaseExiste(NumeroNetBaseCourante) && NetBaseNumero(NumeroNetBaseCourante)->Option(0); }

// Compares the name of the profile the owner has in the current base, without regard to case and
// with the given name cut to 32 bytes. A supervisor is answered false before profiles are looked
// at.
bool ProprietaireDuProfil(const std::string& proprietaire, const std::string& profil) {
  TGardeTable gu(Utilisateurs);
  TGardeTable gg(GroupesUtilisateurs);
  if (!ChercherUtilisateurParCode(proprietaire) || UtilisateurEstSuperviseur()) return false;
  if (!ChercherProfilUtilisateurBase(Utilisateurs->Numero, NumeroBaseCourante)) return false;
  return AnsiUpperCase(GroupesUtilisateurs->Nom.Texte()) == AnsiUpperCase(profil.substr(0, 32));
}

// Only the first three characters of the code are looked up, then the stored code of the user
// found is compared with the owner. Code "ABCD" searches "ABC" and matches owner "abc" if the user
// found has code ABC.
bool ProprietaireEst(const std::string& proprietaire, const std::string& code) {
  TGardeTable gu(Utilisateurs);
  if (!ChercherUtilisateurParCode(code.substr(0, 3))) return false;
  return AnsiUpperCase(Utilisateurs->Code.Texte()) == AnsiUpperCase(proprietaire);
}

}  // namespace visibilite

using namespace visibilite;

void CreerTablePreferencesVisibilite() {
  LibererTablePreferencesVisibilite();
  XiCreer(PreferencesVisibilite, 0, Integer(sizeof(TFichePreferenceVisibilite)), 1);
  auto* f = PreferencesVisibilite;
  // Unique on kind and number together: user 5 and profile 5 can each have a preference, but
  // neither can have two.
  XiDeclarerIndex(f, 1, 2, true);
  XiDeclarerCle(f, 1, 1, &f->Genre, 1, ComparerOctets);
  XiDeclarerCle(f, 1, 2, &f->Numero, 4, ComparerCardinal);
}

void LibererTablePreferencesVisibilite() {
  if (PreferencesVisibilite) XiLiberer(PreferencesVisibilite);
  PreferencesVisibilite = nullptr;
  // Saved positions belong to the freed table and must not be restored into a new one.
  PilePreferences.pile.clear();
}

void InitialiserPreferenceVisibilite() {
  if (PreferencesVisibilite) std::memset(static_cast<void*>(PreferencesVisibilite), 0, sizeof *PreferencesVisibilite);
}
void SauverPointeurPreferenceVisibilite() { PilePreferences.Sauver(PreferencesVisibilite); }
void RestaurerPointeurPreferenceVisibilite() { PilePreferences.Restaurer(PreferencesVisibilite); }

bool LirePreferencesVisibilite(TStream& flux, Integer nombre) {
  if (!PreferencesVisibilite) return false;
  TGardeTable garde(PreferencesVisibilite);
  // Settings older than 3.1.14 have no header, so for them the count given by the caller is what
  // drives the read.
  return LirePartie(flux, nombre, ReglagesAvecVisibilites(VersionReglagesUtilisateur), TaillePreferenceVisibilite,
                    "préférences de visibilité", [](const Byte* s) {
                      TFichePreferenceVisibilite f;
                      LireFichePreference(s, f);
                      TGardeTable gu(Utilisateurs);
                      TGardeTable gg(GroupesUtilisateurs);
                      const bool existe = f.Genre == PreferenceUtilisateur ? ChercherUtilisateurParNumero(f.Numero)
                                          : f.Genre == PreferenceProfil    ? ChercherProfilParNumero(f.Numero)
                                                                           : false;
                      // A preference whose user or profile no longer exists, or whose kind is
                      // neither, is dropped without failing the part. Users and profiles must
                      // therefore be loaded before this is called.
                      if (!existe) return;
                      *PreferencesVisibilite = f;
                      XiAjouter(PreferencesVisibilite);
                    });
}

bool EcrirePreferencesVisibilite(TStream& flux) {
  // The offsets must stay those of LireFichePreference: kind at 0, number at 4, visibility at 8.
  return EcrirePartie(flux, PreferencesVisibilite, 1, TaillePreferenceVisibilite, [](Byte* s) {
    s[0] = PreferencesVisibilite->Genre;
    PutLE32(s + 4, PreferencesVisibilite->Numero);
    s[8] = PreferencesVisibilite->Visible;
  });
}

// The number comes from the current user for PreferenceUtilisateur and from the current profile
// for any other kind. False means no such preference, or nobody current to look up.
bool AllerPreferenceVisibilite(Byte genre) {
  if (!PreferencesVisibilite) return false;
  Cardinal numero = 0;
  if (genre == PreferenceUtilisateur) {
    if (!Utilisateurs || XiNumeroCourant(Utilisateurs) == 0) return false;
    numero = Utilisateurs->Numero;
  } else {
    if (!GroupesUtilisateurs || XiNumeroCourant(GroupesUtilisateurs) == 0) return false;
    numero = GroupesUtilisateurs->Numero;
  }
  InitialiserPreferenceVisibilite();
  PreferencesVisibilite->Genre = genre;
  PreferencesVisibilite->Numero = numero;
  XiChercher(PreferencesVisibilite, 1);
  if (XiStatut == 1) return true;
  // A failed search must not leave some other preference current, since changing and deleting act
  // on the current record.
  XiLire(PreferencesVisibilite, 0);
  return false;
}

bool CreerPreferenceVisibilite(Byte genre, Cardinal numero, Byte valeur) {
  if (!PreferencesVisibilite) return false;
  InitialiserPreferenceVisibilite();
  PreferencesVisibilite->Genre = genre;
  PreferencesVisibilite->Numero = numero;
  PreferencesVisibilite->Visible = valeur;
  if (!XiAjouter(PreferencesVisibilite)) return false;
  // Signalled only after the add, so a duplicate refused by the unique index marks no change.
  Marquer();
  return true;
}

bool ModifierPreferenceVisibilite(Byte valeur) {
  if (!PreferencesVisibilite || XiNumeroCourant(PreferencesVisibilite) == 0) return false;
  PreferencesVisibilite->Visible = valeur;
  const bool ok = XiModifier(PreferencesVisibilite);
  Marquer();
  return ok;
}

bool SupprimerPreferenceVisibilite(Byte genre) {
  if (!BaseExiste(NumeroNetBaseCourante) || !AllerPreferenceVisibilite(genre)) return false;
  const bool ok = XiSupprimer(PreferencesVisibilite);
  Marquer();
  return ok;
}

void InitialiserPreferencesVisibilite() {
  if (!PreferencesVisibilite) return;
  CreerTablesUtilisateurs();
  TGardeTable gu(Utilisateurs);
  TGardeTable gg(GroupesUtilisateurs);
  // Stays 0 for a supervisor or for a user without a profile in this base, and every missing
  // profile preference is then created visible. Otherwise only the user's own profile is: with
  // profile 2 connected among 1, 2 and 3, the new values are 0, 1 and 0.
  Cardinal profilConnecte = 0;
  const bool superviseur = ConnecteEstSuperviseur();
  if (!superviseur && ChercherUtilisateurParCode(CodeUtilisateurConnecte) &&
      ChercherProfilUtilisateurBase(Utilisateurs->Numero, NumeroBaseCourante))
    profilConnecte = GroupesUtilisateurs->Numero;
  // The numbers are collected first because the next loop moves the current profile, on which this
  // walk depends.
  std::vector<Cardinal> profils;
  for (bool lu = XiPremier(GroupesUtilisateurs, IndexGroupeNumero); lu; lu = XiSuivant(GroupesUtilisateurs, IndexGroupeNumero))
    profils.push_back(GroupesUtilisateurs->Numero);
  for (const Cardinal p : profils) {
    // Also makes the profile current, as AllerPreferenceVisibilite requires. Existing preferences
    // of other profiles are left as they are.
    if (!ChercherProfilParNumero(p)) continue;
    if (!AllerPreferenceVisibilite(PreferenceProfil))
      CreerPreferenceVisibilite(PreferenceProfil, p, profilConnecte == 0 || p == profilConnecte ? 1 : 0);
    else if (p == profilConnecte && PreferencesVisibilite->Visible == 0)
      ModifierPreferenceVisibilite(1);
  }
  // The supervisor has a preference as a user, not through a profile. A missing one is created
  // visible; an existing 0 is turned to 1 only when the supervisor is the one connected.
  if (ChercherUtilisateurParCode(CodeSuperviseur)) {
    if (!AllerPreferenceVisibilite(PreferenceUtilisateur))
      CreerPreferenceVisibilite(PreferenceUtilisateur, Utilisateurs->Numero, 1);
    else if (PreferencesVisibilite->Visible == 0 && superviseur)
      ModifierPreferenceVisibilite(1);
  }
}

// An unknown owner gives 1. A supervisor gives the value of the user preference, anyone else that
// of their profile in the current base, and 0 results when the profile or the preference is
// missing.
Byte VisibiliteParDefautProprietaire(const std::string& proprietaire) {
  CreerTablesUtilisateurs();
  TGardeTable gu(Utilisateurs);
  TGardeTable gg(GroupesUtilisateurs);
  // The returned value is read before the guards are destroyed, so it comes from the preference
  // just found and not from the caller's restored record.
  TGardeTable gp(PreferencesVisibilite);
  if (!ChercherUtilisateurParCode(proprietaire)) return 1;
  if (UtilisateurEstSuperviseur())
    return AllerPreferenceVisibilite(PreferenceUtilisateur) ? PreferencesVisibilite->Visible : 0;
  if (ChercherProfilUtilisateurBase(Utilisateurs->Numero, NumeroBaseCourante))
    return AllerPreferenceVisibilite(PreferenceProfil) ? PreferencesVisibilite->Visible : 0;
  return 0;
}
