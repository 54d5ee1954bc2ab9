#pragma once

class QUrl;

class Browser
{
public:
    virtual ~Browser() = default;

    virtual void open(const QUrl &address) = 0;
};

/// The user's default web browser.
class SystemBrowser : public Browser
{
public:
    void open(const QUrl &address) override;
};
