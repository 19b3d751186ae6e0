#pragma once

// Small JSON and XML sources whose shapes multiply into huge column names: deep nesting, long
// keys along a chain, many keys under one long key. Each is a file of at most a few MB.

#include <QByteArray>

namespace support {

// n nested objects {"a": ... 1 ... }.
inline QByteArray deepJsonObjects(int n)
{
    return QByteArray("{\"a\":").repeated(n) + "1" + QByteArray(n, '}');
}

// n nested arrays [[[ ... 1 ... ]]].
inline QByteArray deepJsonArrays(int n)
{
    return QByteArray(n, '[') + "1" + QByteArray(n, ']');
}

// n nested elements of that name, each with an attribute and a text:
// <d a="1">x<d a="1">x ... </d></d> (14 bytes a level for the name d).
inline QByteArray nestedXml(int n, const QByteArray& name = "d")
{
    return ("<" + name + " a=\"1\">x").repeated(n) + ("</" + name + ">").repeated(n);
}

// levels nested objects, each the one member of its parent under a key of keyLength characters,
// the innermost holding a number.
inline QByteArray longKeyChain(int levels, int keyLength)
{
    const QByteArray open = "{\"" + QByteArray(keyLength, 'k') + "\":";
    return open.repeated(levels) + "1" + QByteArray(levels, '}');
}

// A chain of levels objects with a value "v" at every level beside the key of keyLength
// characters that leads on: the names v, K/v, K/K/v, ... grow with the depth.
inline QByteArray valuesAlongLongKeys(int levels, int keyLength)
{
    const QByteArray open = "{\"v\":1,\"" + QByteArray(keyLength, 'k') + "\":";
    return open.repeated(levels) + "{\"v\":1}" + QByteArray(levels, '}');
}

// Two records; the first holds keyCount distinct keys k0, k1, ... under one key of keyLength
// characters.
inline QByteArray distinctKeysUnderLongKey(int keyCount, int keyLength)
{
    QByteArray text = "[{\"" + QByteArray(keyLength, 'k') + "\":{";
    for (int k = 0; k < keyCount; ++k)
        text += (k ? ",\"k" : "\"k") + QByteArray::number(k) + "\":1";
    return text + "}},{}]";
}

// Two records <i>; the second holds a chain of levels elements named by nameLength characters,
// each with the text x.
inline QByteArray xmlLongNameChain(int levels, int nameLength)
{
    const QByteArray name(nameLength, 'n');
    return "<r><i/><i>" + ("<" + name + ">x").repeated(levels) + ("</" + name + ">").repeated(levels) + "</i></r>";
}

} // namespace support
