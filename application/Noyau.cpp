#include "application/Noyau.h"

#include <unistd.h>

#include <memory>

#include "platform/InstanceUnique.h"

std::function<void(Integer)> AvantTraiterMessages;
std::function<void()> ApresTraiterMessages;
std::function<void()> TraiterMessagesHook;

namespace {

// The name this copy holds, kept until the process ends. A process made by
// fork inherits the memory, not the name: it is another copy.
struct TNomTenu {
  std::unique_ptr<TInstanceUnique> Instance;
  pid_t Processus = 0;
};

std::unique_ptr<TInstanceUnique>& Instance() {
  static auto* tenu = new TNomTenu();
  if (tenu->Instance && tenu->Processus != ::getpid()) {
    // Neither closed nor removed here: the parent still holds them.
    (void)tenu->Instance.release();
  }
  tenu->Processus = ::getpid();
  return tenu->Instance;
}

}  // namespace

bool EstDejaLance(const std::string& nomInstance, const std::string&, const std::string& argument) {
  if (Instance()) return false;
  auto instance = std::make_unique<TInstanceUnique>(nomInstance.empty() ? "quillon" : nomInstance);
  if (instance->DejaLancee()) {
    (void)instance->Transmettre(argument);
    return true;
  }
  Instance() = std::move(instance);
  return false;
}

int DescripteurAutresCopies() { return Instance() ? Instance()->Descripteur() : -1; }

std::vector<std::string> ArgumentsAutresCopies() {
  return Instance() ? Instance()->Recevoir() : std::vector<std::string>();
}

void LibererInstanceUnique() { Instance().reset(); }

void TraiterMessages(Integer argument) {
  if (AvantTraiterMessages) AvantTraiterMessages(argument);
  if (TraiterMessagesHook) TraiterMessagesHook();
  if (ApresTraiterMessages) ApresTraiterMessages();
}
