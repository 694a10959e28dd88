#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QAudioSource;
class QIODevice;

namespace kav {

// Where a recording's samples come from: 16-bit mono at the rate asked,
// handed over in chunks as they arrive. The microphone through Qt
// Multimedia in the program; a script in the tests.
class SourceSon
{
public:
    using Reception = std::function<void(const QByteArray &echantillons)>;

    virtual ~SourceSon() = default;
    // Why nothing can be recorded ("Aucun micro..."), or empty when a source
    // is there.
    virtual QString indisponible() const = 0;
    virtual bool demarre(int frequence, Reception reception) = 0;
    virtual void arrete() = 0;
};

// The default input device of the system.
class SourceMicro : public SourceSon
{
public:
    SourceMicro();
    ~SourceMicro() override;
    QString indisponible() const override;
    bool demarre(int frequence, Reception reception) override;
    void arrete() override;

private:
    std::unique_ptr<QAudioSource> mSource;
    QIODevice *mFlux = nullptr;
};

} // namespace kav
