import { afterEach, describe, expect, it, vi } from "vitest";
import {
  fillPlaceholders,
  initialUiLanguage,
  setUiLanguage,
  startUiLanguage,
  t,
  uiLocale,
  subscribeUiLanguage,
  uiLanguageState,
  type UiLang,
} from "./i18n";

afterEach(async () => {
  vi.restoreAllMocks();
  await setUiLanguage("it");
  localStorage.clear();
});

describe("placeholders", () => {
  it.each([
    ["Salvataggio non riuscito: {msg}", { msg: "disco pieno" }, "Salvataggio non riuscito: disco pieno"],
    ["{n} parole", undefined, "{n} parole"],
    ["{n} parole", { m: 3 }, "{n} parole"],
    ["{n} di {total} pagine", { n: 0, total: 120 }, "0 di 120 pagine"],
    ["{a} e {a}", { a: "x" }, "x e x"],
    ["{toString} resta", {}, "{toString} resta"],
    ["{ {n} }", { n: 2 }, "{ 2 }"],
    // A value is never read as a template itself.
    ["{a} {b}", { a: "{b}", b: "x" }, "{b} x"],
  ])("%s with %o gives %s", (text, values, expected) => {
    expect(fillPlaceholders(text, values)).toBe(expected);
  });
});

describe("interface language", () => {
  it("looks texts up in the current table, falls back to the Italian key and fills values", async () => {
    await setUiLanguage("en");
    expect(t("Impostazioni")).toBe("Settings");
    expect(t("Testo che nessuna tabella conosce: {n}", { n: 4 })).toBe("Testo che nessuna tabella conosce: 4");
    expect(uiLocale()).toBe("en-GB");
    await setUiLanguage("it");
    expect(t("Impostazioni")).toBe("Impostazioni");
  });

  it.each([
    ["ar", "rtl"],
    ["ja", "ltr"],
    ["it", "ltr"],
  ] as [UiLang, string][])("setting %s marks the page and remembers the choice", async (id, dir) => {
    const before = uiLanguageState().version;
    const heard: string[] = [];
    const stop = subscribeUiLanguage(() => heard.push(uiLanguageState().lang));
    await setUiLanguage(id);
    stop();
    await setUiLanguage(id);
    expect(document.documentElement.lang).toBe(id);
    expect(document.documentElement.dir).toBe(dir);
    expect(localStorage.getItem("folium.uiLang")).toBe(id);
    expect(uiLanguageState()).toEqual({ lang: id, version: before + 2 });
    // Listeners hear each change once, and nothing after they stop.
    expect(heard).toEqual([id]);
  });

  it("still switches when local storage refuses to write", async () => {
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new DOMException("quota", "QuotaExceededError");
    });
    await setUiLanguage("de");
    expect(t("Chiudi")).toBe("Schließen");
  });

  it.each([
    ["de", "en-US", "de"],
    [null, "en-US", "en"],
    [null, "zh-Hans-CN", "zh"],
    ["fr", "ru-RU", "ru"],
    ["fr", "fr-FR", "it"],
    ["", "pt-BR", "it"],
    [null, undefined, "it"],
  ])("stored %s with system language %s starts in %s", (stored, system, expected) => {
    expect(initialUiLanguage(stored, system)).toBe(expected);
  });

  it("starts from the system language when the stored one is not offered, without pinning it", async () => {
    localStorage.setItem("folium.uiLang", "fr");
    vi.spyOn(navigator, "language", "get").mockReturnValue("ru-RU");
    expect(await startUiLanguage()).toBe("ru");
    expect(t("Impostazioni")).toBe("Настройки");
    expect(localStorage.getItem("folium.uiLang")).toBe("fr");
  });
});
