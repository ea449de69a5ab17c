// The "Dizionari personalizzati" section of the settings: installed
// dictionaries, imports from files and links, and the catalogue.

import { useId, useMemo, useState } from "react";
import { t } from "../../base/i18n";
import { FIREFOX_DICTIONARIES_URL, GITHUB_BASE_URL, HUNSPELL_DICTIONARIES_REPO, LIBREOFFICE_DICTIONARIES_REPO, LIBREOFFICE_EXTENSIONS_URL } from "../../core/config";
import { catalogueFor, type CatalogueEntry } from "./catalogue";
import { dictRecords, type DictRecord, type ImportKind } from "./dictRecord";
import type { DictionaryService } from "./dictionaryService";
import { ImportError } from "./importError";
import { dictionaryLanguages, languageName } from "./languageNames";

export interface DictionarySettingsProps {
  service: Pick<DictionaryService, "chooseAndImport" | "importLink" | "remove" | "setEnabled">;
  /** The settings list `customDicts`. */
  records: readonly unknown[];
  /** The open thesis's languages, main one first; empty without a thesis. */
  thesisLanguages: readonly string[];
  uiLang: string;
  openExternal(url: string): void;
}

const countText = (r: Pick<DictRecord, "kind" | "count">) => (r.kind === "spelling" ? t("{n} parole", { n: r.count }) : t("{n} voci", { n: r.count }));

export function errorMessage(error: unknown): string {
  if (error instanceof ImportError) return t(error.message, error.values);
  return error instanceof Error ? t(error.message) : String(error);
}

export function addedText(records: readonly DictRecord[]): string {
  return t("Aggiunto: {names}", { names: records.map((r) => `${r.name} (${countText(r)})`).join(", ") });
}

export function catalogueName(entry: CatalogueEntry): string {
  const kind = entry.kind === "spelling" ? t("ortografia") : t("sinonimi e contrari");
  return `${languageName(entry.code)} — ${kind} (${entry.provider})`;
}

function InstalledDictionary({ record, service }: { record: DictRecord; service: DictionarySettingsProps["service"] }) {
  return (
    <li className="dictionary">
      <label className="row">
        <input type="checkbox" checked={record.enabled} onChange={(e) => void service.setEnabled(record.id, e.target.checked)} />
        {record.enabled ? t("Attivo") : t("Spento")}
      </label>
      <strong>{record.name}</strong>
      <span className="note">
        {[languageName(record.lang), record.kind === "spelling" ? t("Ortografia") : t("Sinonimi e contrari"), countText(record)].join(" · ")}
      </span>
      <span className="path">{record.source}</span>
      <button type="button" onClick={() => void service.remove(record.id)}>
        {t("Elimina")}
      </button>
    </li>
  );
}

export function DictionarySettings({ service, records, thesisLanguages, uiLang, openExternal }: DictionarySettingsProps) {
  const installed = useMemo(() => dictRecords(records), [records]);
  const [lang, setLang] = useState(thesisLanguages[0] ?? uiLang);
  const [kind, setKind] = useState<ImportKind>("auto");
  const [link, setLink] = useState("");
  const [busy, setBusy] = useState(false);
  const [result, setResult] = useState<{ ok: boolean; text: string } | null>(null);
  const langId = useId();
  const kindId = useId();
  const linkId = useId();
  const others = useMemo(
    () => dictionaryLanguages().filter((c) => !thesisLanguages.includes(c)).sort((a, b) => languageName(a).localeCompare(languageName(b))),
    [thesisLanguages],
  );
  const sources = new Set(installed.map((r) => r.source));

  const run = async (work: () => Promise<DictRecord[]>) => {
    setBusy(true);
    try {
      const created = await work();
      if (created.length > 0) setResult({ ok: true, text: addedText(created) });
    } catch (error) {
      setResult({ ok: false, text: errorMessage(error) });
    } finally {
      setBusy(false);
    }
  };
  const importLink = () => {
    const address = link.trim();
    void run(async () => {
      const created = await service.importLink(address, { lang, kind });
      setLink("");
      return created;
    });
  };
  const addEntry = (entry: CatalogueEntry) =>
    void run(() => service.importLink(entry.url, { lang: entry.code, kind: entry.kind === "spelling" ? "spelling" : "thesaurus", name: catalogueName(entry) }));

  return (
    <section className="dictionary-settings" aria-labelledby={`${langId}-title`}>
      <h3 id={`${langId}-title`}>{t("Dizionari personalizzati")}</h3>
      <p className="note">
        {t("Carica dizionari di ortografia e di sinonimi e contrari in qualsiasi lingua, da un file o da un link web. Il correttore usa quelli di ortografia, l’assistente quelli di sinonimi e contrari.")}
      </p>
      {installed.length > 0 && (
        <ul className="dictionaries">
          {installed.map((r) => (
            <InstalledDictionary key={r.id} record={r} service={service} />
          ))}
        </ul>
      )}
      <div className="row">
        <label htmlFor={langId}>{t("Lingua del dizionario")}</label>
        <select id={langId} value={lang} onChange={(e) => setLang(e.target.value)}>
          {thesisLanguages.length > 0 && (
            <optgroup label={t("Lingue della tesi")}>
              {thesisLanguages.map((c) => (
                <option key={c} value={c}>
                  {languageName(c)}
                </option>
              ))}
            </optgroup>
          )}
          <optgroup label={t("Tutte le lingue")}>
            {others.map((c) => (
              <option key={c} value={c}>
                {languageName(c)}
              </option>
            ))}
          </optgroup>
        </select>
      </div>
      <div className="row">
        <label htmlFor={kindId}>{t("Contenuto")}</label>
        <select id={kindId} value={kind} onChange={(e) => setKind(e.target.value as ImportKind)}>
          <option value="auto">{t("Riconosci dal formato")}</option>
          <option value="spelling">{t("Ortografia (parole corrette)")}</option>
          <option value="thesaurus">{t("Sinonimi e contrari")}</option>
          <option value="antonyms">{t("Solo contrari")}</option>
        </select>
      </div>
      <div className="row">
        <button type="button" disabled={busy} onClick={() => void run(() => service.chooseAndImport({ lang, kind }))}>
          {t("Carica da file…")}
        </button>
      </div>
      <div className="row">
        <label htmlFor={linkId}>{t("Link web")}</label>
        <input
          id={linkId}
          type="url"
          value={link}
          placeholder="https://…"
          onChange={(e) => setLink(e.target.value)}
          onKeyDown={(e) => {
            if (e.key === "Enter" && !busy) {
              e.preventDefault();
              importLink();
            }
          }}
        />
        <button type="button" disabled={busy || link.trim() === ""} onClick={importLink}>
          {t("Scarica")}
        </button>
      </div>
      {result && (
        <p className={result.ok ? "note" : "note error"} role="status">
          {result.text}
        </p>
      )}
      <h4>{t("Dizionari liberi pronti per {lang}", { lang: languageName(lang) })}</h4>
      <ul className="dictionary-catalogue">
        {catalogueFor(lang).map((entry) => (
          <li key={entry.url}>
            <span>{entry.label}</span>
            <button type="button" className="link" onClick={() => openExternal(entry.infoUrl)}>
              {t("Fonte e licenza")}
            </button>
            {sources.has(entry.url) ? (
              <span className="note">{t("già aggiunto")}</span>
            ) : (
              <button type="button" disabled={busy} onClick={() => addEntry(entry)}>
                {t("Aggiungi")}
              </button>
            )}
          </li>
        ))}
      </ul>
      <details>
        <summary>{t("Formati accettati e dove trovare altri dizionari")}</summary>
        <p className="note">
          {t("Ortografia: dizionari Hunspell (.dic con il suo .aff), elenchi di parole (.txt, .lst, .csv, .tsv, .json). Sinonimi e contrari: thesaurus MyThes (.dat), tabelle e elenchi (.csv, .tsv, .txt, .json). Estensioni con dizionari: .oxt, .xpi, .zip.")}
        </p>
        <ul>
          {[
            [t("Estensioni di LibreOffice"), LIBREOFFICE_EXTENSIONS_URL],
            [t("Dizionari di LibreOffice su GitHub"), `${GITHUB_BASE_URL}/${LIBREOFFICE_DICTIONARIES_REPO}`],
            [t("Dizionari Hunspell della comunità su GitHub"), `${GITHUB_BASE_URL}/${HUNSPELL_DICTIONARIES_REPO}`],
            [t("Componenti aggiuntivi di Firefox"), FIREFOX_DICTIONARIES_URL],
          ].map(([label, url]) => (
            <li key={url}>
              <button type="button" className="link" onClick={() => openExternal(url!)}>
                {label}
              </button>
            </li>
          ))}
        </ul>
      </details>
      <p className="note">
        {t("Da una pagina di GitHub basta incollare il link del file: Folium scarica la versione grezza. I dizionari restano sul tuo computer, nella cartella dei dati dell’app, e valgono per tutte le tesi.")}
      </p>
    </section>
  );
}
