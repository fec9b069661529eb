#pragma once
// An XML document read from outside (a file a provider delivers) and its elements, read by
// framework/uLeituraXML: no DTD loaded, no entity expanded, no network address opened, and a
// document that declares a DTD refused. Element names are compared without their namespace prefix.
#include <memory>
#include <string>
#include <vector>

struct _xmlNode;
struct _xmlDoc;

namespace ondrel {

// One element of a TXMLX_Doc (or none: every reader of a missing element answers empty or 0).
class TXMLX_Node {
public:
    TXMLX_Node() = default;
    explicit TXMLX_Node(_xmlNode* prNode) : FNode(prNode) {}
    bool Existe() const { return FNode != nullptr; }
    explicit operator bool() const { return Existe(); }
    std::string NodeName() const;
    // The element's text (its descendants' text joined); empty for none.
    std::string Text() const;
    // The attribute's value, empty when absent.
    std::string AttributeByName(const std::string& prNome) const;
    // The first element of that name among the descendants, in document order.
    TXMLX_Node GetFirstNodeName(const std::string& prNome) const;
    // Every element of that name among the descendants, in document order.
    std::vector<TXMLX_Node> GetNodesByName(const std::string& prNome) const;
    // The text of the first descendant of that name (empty when absent) and the same read as a
    // whole number (0 when absent or not a number).
    std::string GetNodeValueByName_Str(const std::string& prNome) const;
    int GetNodeValueByName_Int(const std::string& prNome) const;

private:
    _xmlNode* FNode = nullptr;
};

class TXMLX_Doc {
public:
    TXMLX_Doc();
    ~TXMLX_Doc();
    TXMLX_Doc(const TXMLX_Doc&) = delete;
    TXMLX_Doc& operator=(const TXMLX_Doc&) = delete;

    // Reads the file (or the text); raises Exception with the parser's reason when it is missing,
    // unreadable, not well-formed or declares a DTD. A document read before is dropped first.
    void LoadFromFile(const std::string& prArquivo);
    void LoadFromXML(const std::string& prTexto);
    bool Carregado() const { return FDoc != nullptr; }
    TXMLX_Node DocumentElement() const;
    // The first element of that name anywhere in the document (none when absent).
    TXMLX_Node GetFirstNodeName(const std::string& prNome) const;
    std::vector<TXMLX_Node> GetNodesByName(const std::string& prNome) const;

private:
    void Carrega(_xmlDoc* prDoc, const std::string& prErro);
    void Libera();
    _xmlDoc* FDoc = nullptr;
};

}  // namespace ondrel
