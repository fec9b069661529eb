#pragma once
// The embedded browser as the portal controller sees it: a host implements IChromium over its
// real browser (and its form); tests drive a scripted one. The controller installs its handlers
// in Eventos and puts the previous ones back when it lets the browser go.
#include <functional>
#include <string>
#include <vector>

namespace ondrel {

class ICefFrame {
public:
    virtual ~ICefFrame() = default;
    virtual std::string Url() = 0;
    // Runs the script in the frame; prScriptUrl names the script's source, prStartLine its first line.
    virtual void ExecuteJavaScript(const std::string& prCodigo, const std::string& prScriptUrl, int prStartLine) = 0;
    virtual void LoadURL(const std::string& prUrl) = 0;
};

// State of a download as the browser reports it.
struct TDownloadItemCef {
    bool EmProgresso = false;
    bool Completo = false;
    int Percentual = 0;
    std::string CaminhoCompleto;
    std::string NomeSugerido;
};

struct TEventosChromium {
    std::function<void()> OnAfterCreated;
    std::function<void(bool)> OnLoadingStateChange;
    std::function<void()> OnBeforeClose;
    std::function<void(ICefFrame*)> OnLoadEnd;
    // message, source (address of the page or script that wrote it), line
    std::function<void(const std::string&, const std::string&, int)> OnConsoleMessage;
    // suggested name; the handler sets the full path and whether the browser asks the user
    std::function<void(const std::string&, std::string&, bool&)> OnBeforeDownload;
    std::function<void(const TDownloadItemCef&)> OnDownloadUpdated;
    // subjects of the certificates offered; the handler answers the index chosen, or -1 for none
    std::function<int(const std::vector<std::string>&)> OnSelectClientCertificate;
};

class IChromium {
public:
    virtual ~IChromium() = default;
    TEventosChromium Eventos;
    virtual void LoadURL(const std::string& prUrl) = 0;
    virtual void Reload() = 0;
    virtual ICefFrame* MainFrame() = 0;   // nullptr before the first page
    // The host's browser form: whether there is one, and its vertical position.
    virtual bool TemForm() = 0;
    virtual int FormTop() = 0;
    virtual void SetFormTop(int prTop) = 0;
};

}  // namespace ondrel
