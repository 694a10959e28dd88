#pragma once

#include "core/services.h"

namespace kav {

// Documents opened by the desktop's own program for their type.
class DocumentsQt : public OuvreurDocuments
{
public:
    bool ouvre(const QString &chemin) override;
};

} // namespace kav
