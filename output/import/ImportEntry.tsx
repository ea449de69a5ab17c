// The ways in to the import: on the welcome screen it makes a new thesis, beside
// the open thesis it adds chapters (or opens the PDF dialog).
import { useState } from "react";
import { t } from "../../base/i18n";
import type { FileBridge } from "../../core/fileBridge";
import { useThesisStore } from "../../core/useThesis";
import type { ImageCodec } from "../../editor/images/importImage";
import { importFile } from "./importFile";
import { openPdfImport } from "./pdfImportRequest";
import "./import.css";

export interface ImportEntryProps {
  files: Pick<FileBridge, "openBinaryFile">;
  codec: ImageCodec;
  /** "welcome": a new thesis from the file; "thesis": more chapters for the open one. */
  variant: "welcome" | "thesis";
  newProjectFont?: string;
}

export function ImportEntry({ files, codec, variant, newProjectFont }: ImportEntryProps) {
  const store = useThesisStore();
  const [busy, setBusy] = useState(false);
  const start = async () => {
    setBusy(true);
    try {
      await importFile({ store, files, codec, openPdfImport: (name, bytes) => openPdfImport(store, name, bytes) }, { newProjectFont });
    } finally {
      setBusy(false);
    }
  };
  if (variant === "thesis") {
    return (
      <button type="button" className="import-button" disabled={busy} aria-busy={busy} onClick={() => void start()}>
        {t("Importa Word, PDF, Markdown…")}
      </button>
    );
  }
  return (
    <button type="button" className="import-entry" disabled={busy} aria-busy={busy} onClick={() => void start()}>
      {t("Importa da Word, PDF o Markdown")}
      <span className="hint">{busy ? t("Importazione in corso…") : t("I titoli diventano capitoli, il testo prende il font scelto")}</span>
    </button>
  );
}
