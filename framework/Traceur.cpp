/*
 * Every line goes through TracerLigne, which composes the prefix, indentation and text, writes
 * them to the stream, hands them to SurTrace and returns them. The constructor settles once
 * whether the stream is a file or memory, and fichier_ keeps the answer for later flushes.
 * TTraceurTexte only moves the level around its sections, and TracerLigne reads that level at each
 * call. The free functions put a nil test before the same methods.
 */
#include "framework/Traceur.h"

#include <filesystem>

namespace {

std::unique_ptr<TStream> OuvrirFichierTrace(const std::string& fichier) {
  if (fichier.empty()) return nullptr;
  try {
    std::error_code ec;
    // With the error_code form a failed query does not throw: it counts as "not there", and
    // creation is tried.
    if (std::filesystem::exists(fichier, ec)) {
      // Written from its start, each run's trace replacing the last one's (a
      // trace must not grow without limit); the older trace is cut off at
      // once, so that no tail of it is left after the new lines.
      auto flux = std::make_unique<TFileStream>(fichier, fmOpenWrite | fmShareDenyWrite);
      flux->SetSize(0);
      return flux;
    }
    return std::make_unique<TFileStream>(fichier, fmCreate);
  } catch (const Exception&) {
    return nullptr;  // the tracer then writes to memory
  }
}

// The search resumes after each match in the source, so a `par` that contains `quoi` is not
// replaced again. `quoi` must not be empty, or the position would never advance.
std::string Remplacer(const std::string& texte, const std::string& quoi, const std::string& par) {
  std::string resultat;
  std::size_t debut = 0;
  for (std::size_t pos; (pos = texte.find(quoi, debut)) != std::string::npos; debut = pos + quoi.size()) {
    resultat.append(texte, debut, pos - debut);
    resultat += par;
  }
  resultat.append(texte, debut, std::string::npos);
  return resultat;
}

}  // namespace

// ---- TCustomTraceur ---------------------------------------------------------------

TCustomTraceur::TCustomTraceur(const std::string& fichier) : flux_(OuvrirFichierTrace(fichier)) {
  // Set before the memory stream is put in place: TracerLigne casts flux_ to TFileStream on the
  // strength of this flag.
  fichier_ = flux_ != nullptr;
  if (!flux_) flux_ = std::make_unique<TMemoryStream>();
}

TCustomTraceur::~TCustomTraceur() = default;

std::string TCustomTraceur::TracerLigne(const std::string& texte) {
  if (!actif_ || texte.empty()) return {};
  // A call counts once even when its text has inner line breaks, and the count runs on while
  // numbering is off.
  ++compteur_;
  std::string ligne;
  if (numerotation_) ligne += Format("[ %5d ] ", {compteur_});
  if (horodatage_) ligne += FormatDateTime("dd/mm/yy hh:nn:ss", Now()) + " | ";
  if (niveau_ > 0) {
    // At level 2 with width 2, "a\r\nb" gets four blanks before a and four before b; the number
    // and time stand before a only.
    const std::string indentation(static_cast<std::size_t>(niveau_) * static_cast<std::size_t>(indentation_), ' ');
    ligne += indentation;
    ligne += Remplacer(texte, "\r\n", "\r\n" + indentation);
  } else {
    ligne += texte;
  }
  ligne += "\r\n";
  if (flux_) {
    // A trace that cannot be written must not break the traced work: a short
    // write is not an error here.
    flux_->Write(ligne.data(), static_cast<Integer>(ligne.size()));
    if (fichier_) {
      try {
        static_cast<TFileStream*>(flux_.get())->Flush();
      } catch (const Exception&) {
      }
    }
    if (SurTrace) SurTrace(this, ligne);
  }
  return ligne;
}

std::string TCustomTraceur::TracerFormat(const std::string& format, const std::vector<TVarRec>& arguments) {
  // Formatting comes before the test of actif_, so a text that does not match its arguments raises
  // even when the tracer is off.
  return TracerLigne(Format(format, arguments));
}

std::string TCustomTraceur::TracerValeur(const std::string& nom, const std::string& valeur) {
  return TracerLigne(nom + " = " + valeur);
}

std::string TCustomTraceur::OuvrirSection(const std::string&, const std::string& valeur) {
  return TracerLigne(valeur);  // the section's name is not written
}

std::string TCustomTraceur::FermerSection(const std::string&) { return {}; }

// ---- TTraceurTexte ----------------------------------------------------------------

std::string TTraceurTexte::OuvrirSection(const std::string& nom, const std::string& valeur) {
  std::string texte = TCustomTraceur::OuvrirSection(nom, valeur);
  // Raised after the heading, which thus stays at the outer level, and raised even when nothing
  // was written, so that FermerSection still has its match.
  SetNiveau(Niveau() + 1);
  return texte;
}

std::string TTraceurTexte::FermerSection(const std::string& nom) {
  SetNiveau(Niveau() - 1);
  return TCustomTraceur::FermerSection(nom);
}

// ---- Operations on a tracer that may be nil -----------------------------------------

std::string OuvrirSection(TCustomTraceur* traceur, const std::string& nom, const std::string& valeur) {
  return traceur ? traceur->OuvrirSection(nom, valeur) : std::string();
}

std::string TracerLigne(TCustomTraceur* traceur, const std::string& texte) {
  return traceur ? traceur->TracerLigne(texte) : std::string();
}

std::string TracerFormat(TCustomTraceur* traceur, const std::string& format,
                         std::initializer_list<TVarRec> arguments) {
  return traceur ? traceur->TracerFormat(format, arguments) : std::string();
}

std::string FermerSection(TCustomTraceur* traceur, const std::string& nom) {
  return traceur ? traceur->FermerSection(nom) : std::string();
}

std::string TracerValeur(TCustomTraceur* traceur, const std::string& nom, const std::string& valeur) {
  return traceur ? traceur->TracerValeur(nom, valeur) : std::string();
}

// ---- TTraceurParDefaut ------------------------------------------------------------

TCustomTraceur* TTraceurParDefaut::Traceur() {
  if (!traceur_) {
    traceur_ = new TCustomTraceur();
    InscrireAFinaliser(StaticClass());
  }
  return traceur_;
}

void TTraceurParDefaut::Finaliser() {
  delete traceur_;
  // Back to nil, so that a later Traceur() builds and registers a new tracer instead of returning
  // the freed one.
  traceur_ = nullptr;
}
