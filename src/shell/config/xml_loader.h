// Tables kept as XML documents: a loader per file and the manager that reads them. The running
// game keeps its tables in JSON (GameDataManager); nothing registers an XML table yet.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/text/xml_document.h"

namespace bistro {

class XMLLoader {
public:
    explicit XMLLoader(std::string fileName) : _fileName(std::move(fileName)) {}
    virtual ~XMLLoader() = default;

    // Reads the document's records; false when the document does not hold the table.
    virtual bool Load(const engine::XmlDocument& document) = 0;

    const std::string& GetFileName() const { return _fileName; }

protected:
    std::string _fileName;
};

class XMLLoaderManager {
public:
    // The loader is filed under its file name (a second one of that name replaces the first).
    void RegisterLoader(std::shared_ptr<XMLLoader> loader);
    // Each loader reads the text resource "xml/" + its file name; a file that is missing, is no
    // XML document or that its loader refuses is logged "<file>.xml load failed!" and the others
    // still load. True when every one loaded.
    bool Load();
    // The loader of that file name, or null (logged).
    std::shared_ptr<XMLLoader> GetLoader(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<XMLLoader>> loaderList;
};

}  // namespace bistro
