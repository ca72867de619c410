/*
 * Ties the library's base, control file and sessions to the program's tables and preferences
 * block. When the control file is read, its formatter's LireEntete asks the control object for the
 * parameters. These come from the preferences block, while a scoped object points the global
 * preference services at the base concerned, and the tables are created only afterwards. Writing
 * takes the same path through EcrireEntete, without creating tables. The table hooks and the
 * user-settings hooks are global, so they have to be filled before a base goes through this code.
 */
#include "application/SupNetBase.h"

#include "data/resources/SupParametresPreferences.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"

TypeVersionBase VersionProduit() {
  // The numbers follow the current preferences version; only the name is set here, on a copy, so
  // the shared record stays untouched.
  TypeVersionBase v = VersionPreferencesCourante;
  v.Nom = "ZENDROVALIQUE";
  return v;
}

THook<void()> CreerToutesLesTablesHook;
THook<void()> DeclarerToutesLesTablesHook;
TReglagesUtilisateurBase ReglagesUtilisateurBase;

// --- bases ------------------------------------------------------------------------------------

TSupNetBase::TSupNetBase(TClasseFormatter classe, TClasseControleBase classeControle, bool identAuto)
    : TNetBase(classe, classeControle ? classeControle : CreerSupNetControleBase, identAuto) {}

TSupNetBase::~TSupNetBase() { OublierTables(); }

// The hook gets no version: whatever version is asked for, it makes the same call, after the
// library's own declarations.
void TSupNetBase::DeclarerTables(const TypeVersionBase& version) {
  TNetBase::DeclarerTables(version);
  DeclarerToutesLesTablesHook();
}

TSupNetBaseUtilisateur::TSupNetBaseUtilisateur()
    : TSupNetBase(CreerFormatterBinaire, CreerSupNetControleBaseAvecParametres, false) {
  SetClasseSession([] { return new TSupSessionDeTravailMonoposte(); });
}

Integer TSupNetBaseUtilisateur::InitialiserReglages() {
  ReglagesUtilisateurBase.Initialiser();
  return 0;
}

Integer TSupNetBaseUtilisateur::LireReglages(IFormatter* f) {
  // A missing formatter or stream leaves the settings as they were, and the answer is still 0, so
  // a caller cannot tell this case from a reading that took place.
  if (f && f->Flux()) ReglagesUtilisateurBase.Lire(*f->Flux());
  return 0;
}

Integer TSupNetBaseUtilisateur::EcrireReglages(IFormatter* f) {
  if (f && f->Flux()) ReglagesUtilisateurBase.Ecrire(*f->Flux());
  return 0;
}

// --- control file -------------------------------------------------------------------------------

TNetControleBase* CreerSupNetControleBase(TNetBase* base, TClasseFormatter classe) {
  return new TSupNetControleBase(base, classe);
}

TNetControleBase* CreerSupNetControleBaseAvecParametres(TNetBase* base, TClasseFormatter classe) {
  return new TSupNetControleBaseAvecParametres(base, classe);
}

namespace {

// The block changes the version of the base whose control file is read or
// written (the library declares the base's tables again), and asks that
// base whether its table files are there.
class TServicesBlocDeLaBase {
 public:
  // Keeps a copy of the whole service structure and puts it back on destruction, so nested uses
  // unwind in order. The functions installed below hold the bare base pointer: the base must
  // outlive this object.
  explicit TServicesBlocDeLaBase(TNetBase* base) : ancien_(ServicesPreferencesBase) {
    // The block holds the version's numbers only: the base is this product's.
    ServicesPreferencesBase.ChangerVersion = [base](const TypeVersionBase& v) {
      TypeVersionBase nommee = v;
      if (nommee.Nom.empty()) nommee.Nom = VersionProduit().Nom;
      base->ChangerVersion(nommee);
    };
    // Yes opens the base with the missing files' tables empty: the reading
    // that follows passes over those files, and the next save writes them.
    ServicesPreferencesBase.FichiersPresents = [base](const TypeVersionBase&) {
      // Withdrawn first, so that a Yes given at an earlier reading does not carry over; only a Yes
      // to the question below sets it again.
      base->AccepterFichiersAbsents(false);
      if (base->Option(OB_SansParametres)) return true;
      const Integer absents = base->FichiersAbsents();
      if (absents <= 0) return true;
      std::string noms;
      for (const std::string& nom : base->NomsFichiersAbsents())
        noms += (noms.empty() ? "" : ", ") + FileNameToAnsi(nom);
      const std::string texte = Format(TraduireCle("SupPrefeLectureImpossibleFichiersManquants"), {absents, noms});
      const bool oui = AfficherMessage(0, texte, TraduireCle("SupPrefeBaseIncomplete"), MB_Oui | MB_Non) == ID_Oui;
      base->AccepterFichiersAbsents(oui);
      return oui;
    };
  }
  ~TServicesBlocDeLaBase() { ServicesPreferencesBase = ancien_; }

 private:
  TServicesPreferencesBase ancien_;
};

}  // namespace

// Nothing while a connection reads the base: the block was read when the
// base was locked, and reading it again would undo the session's changes.
TErreur* TSupNetControleBaseAvecParametres::LireParametres(IFormatter* f, Integer) {
  TNetBase* base = Base();
  if (!base || !f || !f->Flux() || base->Option(OB_SansParametres) || ConnexionEnCours) return nullptr;
  // Remembered so that a base which already had this option keeps it after the reading, and one
  // which did not gets it back off, whether or not the block could be read.
  const bool sansCommandes = base->Option(OB_SansCommandes);
  base->InclureOption(OB_SansCommandes);
  bool lu;
  {
    TServicesBlocDeLaBase services(base);
    lu = LirePreferencesBase(*f->Flux());
  }
  if (!sansCommandes) base->ExclureOption(OB_SansCommandes);
  return lu ? nullptr : new TErreur("La base ne peut pas être ouverte");
}

TErreur* TSupNetControleBaseAvecParametres::EcrireParametres(IFormatter* f, Integer) {
  if (!f || !f->Flux()) return nullptr;
  TNetBase* base = Base();
  // Without a base the block is written with the services as they stand; with one, they are
  // redirected for the duration of the writing.
  if (!base) {
    EcrirePreferencesBase(*f->Flux());
    return nullptr;
  }
  TServicesBlocDeLaBase services(base);
  EcrirePreferencesBase(*f->Flux());
  return nullptr;
}

TErreur* TSupNetControleBaseAvecParametres::EcrireParametresFichier() {
  if (!EstOuverte() || !EcritureDirecte())
    return new TErreur("Impossible d'écrire les paramètres d'une base non verrouillée");
  return TSupNetControleBase::EcrireParametresFichier();
}

// --- the control file's formatter ------------------------------------------------------------

const TClasseNetFormatter TSupOldFormatter::Classe = {
    "TSupOldFormatter",
    [](SmallInt, const std::string& code) { return CompareText(code, ".SMP") == 0; },
    [](TNetFichier* f) { return f->EstControle(); },
    [](TNetFichier* f, TStream* flux) -> TNetFormatter* { return new TSupOldFormatter(f, flux); }};

TErreur* TSupOldFormatter::LireEntete() {
  if (fichier_ && fichier_->AvecParametres()) {
    // The limit is the largest signed 32-bit value, in effect none; the control class with
    // parameters ignores it. An error returns at once, so no table is created for a block that
    // could not be read.
    TErreur* erreur = fichier_->LireParametres(this, 0x7FFFFFFF);
    if (erreur) return erreur;
    if (!ConnexionEnCours && !LectureInterrompue) CreerToutesLesTablesHook();
  }
  return nullptr;
}

TErreur* TSupOldFormatter::EcrireEntete() {
  if (fichier_ && fichier_->AvecParametres()) return fichier_->EcrireParametres(this, 0x7FFFFFFF);
  return nullptr;
}

void InscrireFormatterBase() {
  InscrireFormatter(&TNetOldXiFormatter::Classe);
  InscrireFormatter(&TNetDatabaseFormatter::Classe);
  InscrireFormatter(&TSupOldFormatter::Classe);
}

// --- working sessions ----------------------------------------------------------------------------

bool TSupSessionDeTravail::PeutEtreModifiee() { return ModeTravail != 2; }

bool TSupSessionDeTravailMonoposte::PeutEtreModifiee() {
  if (!TSupSessionDeTravail::PeutEtreModifiee()) return false;
  TNetBase* base = Base();
  // A session without a base or control object counts as modifiable once the working mode allows
  // it; only a control object in direct writing forbids it.
  return !(base && base->Controle() && base->Controle()->EcritureDirecte());
}
