#include "framework/TraceSimple.h"

#include <algorithm>
#include <mutex>

#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"

namespace {

// Lines of every trace are written one at a time: two threads never
// interleave their bytes in one file.
constinit std::mutex verrouEcriture;

constexpr const char* CleTraces = "\\Software\\Quillon Savaret\\Traces";
constexpr const char* ValeurNiveauReseau = "Reseau";

}  // namespace

// ---- TTraceSimple -----------------------------------------------------------------

TTraceSimple::TTraceSimple(const std::string& nom, const std::string& fichier, Boolean horodatee,
                           Integer valeur, Boolean actif)
    : nom_(nom), fichier_(fichier), valeur_(valeur), horodatee_(horodatee), actif_(actif) {
  // No announcement: at level 0 nothing would be written anyway.
  TTracesSimples::Ajouter(this);
}

TTraceSimple::~TTraceSimple() {
  Desactiver();
  TTracesSimples::Retirer(this);
}

void TTraceSimple::SetNiveau(Integer niveau) {
  if (niveau == niveau_) return;
  niveau_ = niveau;
  Ecrire(Format("Trace activée (%d).", {niveau}), actif_, 1);
}

void TTraceSimple::Desactiver() {
  if (niveau_ == 0) return;
  Ecrire("Trace désactivée.", actif_, 1);
  niveau_ = 0;
}

void TTraceSimple::Ecrire(const std::string& message, Boolean actif, Integer niveauMinimum) {
  if (actif && niveau_ >= niveauMinimum) EcrireLigne(message);
}

void TTraceSimple::Ecrire(TTraceSimple* trace, const std::string& message, Boolean actif,
                          Integer niveauMinimum) {
  if (trace) trace->Ecrire(message, actif, niveauMinimum);
}

void TTraceSimple::EcrireLigne(const std::string& message) {
  const std::string indentation(static_cast<std::size_t>(indentation_), ' ');
  const std::string ligne =
      horodatee_ ? Format("%s : %s%s\r\n", {FormatDateTime("dd/mm/yyyy hh:nn:ss", Now()), indentation, message})
                 : Format("%s%s\r\n", {indentation, message});
  std::lock_guard<std::mutex> garde(verrouEcriture);
  try {
    std::unique_ptr<TFileStream> flux;
    if (FileExists(fichier_)) {
      flux = std::make_unique<TFileStream>(fichier_, fmOpenReadWrite | fmShareDenyWrite);
    } else {
      const std::string dossier = ExtractFilePath(fichier_);
      if (!dossier.empty() && !ForceDirectories(dossier)) return;
      flux = std::make_unique<TFileStream>(fichier_, fmCreate);
    }
    flux->Seek(0, TSeekOrigin::soEnd);
    flux->WriteBuffer(ligne.data(), static_cast<Integer>(ligne.size()));
    flux->Flush();
  } catch (const Exception&) {
    // The line is dropped: a trace never stops the work it traces.
  }
}

// ---- TTracesSimples ---------------------------------------------------------------

std::vector<TTraceSimple*> TTracesSimples::Traces() {
  return liste_ ? *liste_ : std::vector<TTraceSimple*>();
}

void TTracesSimples::Ajouter(TTraceSimple* trace) {
  if (!liste_) {
    liste_ = new std::vector<TTraceSimple*>();
    InscrireAFinaliser(StaticClass());
  }
  liste_->push_back(trace);
}

void TTracesSimples::Retirer(TTraceSimple* trace) {
  if (!liste_) return;
  const auto it = std::find(liste_->begin(), liste_->end(), trace);
  if (it != liste_->end()) liste_->erase(it);
}

void TTracesSimples::Finaliser() {
  while (liste_ && !liste_->empty()) {
    TTraceSimple* trace = liste_->front();
    liste_->erase(liste_->begin());
    delete trace;
  }
  delete liste_;
  liste_ = nullptr;
}

// ---- The network trace ------------------------------------------------------------

std::string FichierTraceReseau() {
  return UserDataFolder() + ChangeFileExt(ExtractFileName(ExecutableFileName()), ".Reseau.traces");
}

Integer LireNiveauTraceReseau() {
  try {
    TRegistry registre;
    registre.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!registre.OpenKeyReadOnly(CleTraces) || !registre.ValueExists(ValeurNiveauReseau)) return 0;
    return registre.ReadInteger(ValeurNiveauReseau);
  } catch (const Exception&) {
    return 0;  // a value of another type counts as absent
  }
}

TTraceSimple* CreerTraceReseau() {
  auto* trace = new TTraceSimple("Reseau", FichierTraceReseau(), true, 0, true);
  trace->SetNiveau(LireNiveauTraceReseau());
  return trace;
}
