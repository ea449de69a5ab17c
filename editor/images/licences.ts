// The licences an image of the library may carry. The level colours badges and
// decides what still needs the student's attention before the thesis is handed in;
// the texts are interface texts, looked up when shown.
import { t } from "../../base/i18n";
import type { EditorNode, ImageRecord } from "../../core/thesisTypes";

export type LicenseLevel = "ok" | "warn" | "bad";

export const LICENSE_IDS = ["own", "cc0", "pdm", "by", "by-sa", "by-nd", "by-nc", "by-nc-sa", "by-nc-nd", "permission", "unknown"] as const;
export type LicenseId = (typeof LICENSE_IDS)[number];

export interface LicenseInfo {
  id: LicenseId;
  label: () => string;
  short: () => string;
  level: LicenseLevel;
  needsAttribution: boolean;
  hint: () => string;
  /** The deed in Italian; empty for the licences that have none. */
  deed: string;
}

const CC = "https://creativecommons.org";

export const LICENSES: Readonly<Record<LicenseId, LicenseInfo>> = {
  own: {
    id: "own",
    label: () => t("Opera mia"),
    short: () => t("Propria"),
    level: "ok",
    needsAttribution: false,
    hint: () => t("Foto, grafico o disegno realizzato da te."),
    deed: "",
  },
  cc0: {
    id: "cc0",
    label: () => t("CC0 – Nessun diritto riservato"),
    short: () => "CC0",
    level: "ok",
    needsAttribution: false,
    hint: () => t("Uso libero, anche senza citare l’autore (citarlo resta buona pratica)."),
    deed: `${CC}/publicdomain/zero/1.0/deed.it`,
  },
  pdm: {
    id: "pdm",
    label: () => t("Pubblico dominio"),
    short: () => t("PD"),
    level: "ok",
    needsAttribution: false,
    hint: () => t("Opera non più protetta da diritto d’autore."),
    deed: `${CC}/publicdomain/mark/1.0/deed.it`,
  },
  by: {
    id: "by",
    label: () => t("CC BY – Attribuzione"),
    short: () => "CC BY",
    level: "ok",
    needsAttribution: true,
    hint: () => t("Libera, con attribuzione all’autore e link alla licenza."),
    deed: `${CC}/licenses/by/4.0/deed.it`,
  },
  "by-sa": {
    id: "by-sa",
    label: () => t("CC BY-SA – Attribuzione, condividi allo stesso modo"),
    short: () => "CC BY-SA",
    level: "ok",
    needsAttribution: true,
    hint: () => t("Libera con attribuzione; se la modifichi, l’immagine modificata va rilasciata con la stessa licenza."),
    deed: `${CC}/licenses/by-sa/4.0/deed.it`,
  },
  "by-nd": {
    id: "by-nd",
    label: () => t("CC BY-ND – Attribuzione, non opere derivate"),
    short: () => "CC BY-ND",
    level: "warn",
    needsAttribution: true,
    hint: () => t("Puoi usarla con attribuzione ma NON modificarla (niente ritagli o filtri)."),
    deed: `${CC}/licenses/by-nd/4.0/deed.it`,
  },
  "by-nc": {
    id: "by-nc",
    label: () => t("CC BY-NC – Attribuzione, non commerciale"),
    short: () => "CC BY-NC",
    level: "warn",
    needsAttribution: true,
    hint: () => t("Adatta a una tesi; non usarla se la tesi verrà pubblicata a scopo commerciale."),
    deed: `${CC}/licenses/by-nc/4.0/deed.it`,
  },
  "by-nc-sa": {
    id: "by-nc-sa",
    label: () => t("CC BY-NC-SA – Non commerciale, stessa licenza"),
    short: () => "CC BY-NC-SA",
    level: "warn",
    needsAttribution: true,
    hint: () => t("Adatta a una tesi non commerciale; le modifiche vanno condivise con la stessa licenza."),
    deed: `${CC}/licenses/by-nc-sa/4.0/deed.it`,
  },
  "by-nc-nd": {
    id: "by-nc-nd",
    label: () => t("CC BY-NC-ND – Non commerciale, non modificabile"),
    short: () => "CC BY-NC-ND",
    level: "warn",
    needsAttribution: true,
    hint: () => t("Solo uso non commerciale e senza modifiche."),
    deed: `${CC}/licenses/by-nc-nd/4.0/deed.it`,
  },
  permission: {
    id: "permission",
    label: () => t("Con permesso dell’autore"),
    short: () => t("Permesso"),
    level: "ok",
    needsAttribution: true,
    hint: () => t("Conserva la conferma scritta dell’autore."),
    deed: "",
  },
  unknown: {
    id: "unknown",
    label: () => t("Licenza sconosciuta"),
    short: () => t("Da verificare"),
    level: "bad",
    needsAttribution: true,
    hint: () =>
      t(
        "Diritti non verificati. In una tesi puoi usarla solo come citazione a fini di critica o discussione (art. 70 L. 633/1941), indicando autore e fonte. Meglio cercare un’alternativa libera.",
      ),
    deed: "",
  },
};

export function isLicenseId(value: unknown): value is LicenseId {
  return typeof value === "string" && (LICENSE_IDS as readonly string[]).includes(value);
}

/** A licence id from a file or a service that is not in the table is as good as none. */
export function licenseInfo(id: unknown): LicenseInfo {
  return LICENSES[isLicenseId(id) ? id : "unknown"];
}

/** The licence a catalogue or a file names, in whatever spelling; `unknown` when it names none of ours. */
export function licenseFromText(text: string): LicenseId {
  const value = text.trim().toLowerCase().replace(/^cc[- ]?/, "");
  if (value === "cc0" || value === "0" || value === "zero") return "cc0";
  if (value === "pdm" || value === "publicdomain" || value === "public domain") return "pdm";
  return isLicenseId(value) ? value : "unknown";
}

/** The host name an attribution names: the first label goes when it is only "www". */
export function sourceHost(address: string): string | null {
  let url: URL;
  try {
    url = new URL(address);
  } catch {
    return null;
  }
  if (url.hostname === "") return null;
  return url.hostname.replace(/^www\./i, "");
}

/** What a caption adds in parentheses: author, licence and where the image comes from. */
export function creditLine(image: Pick<ImageRecord, "license" | "author" | "sourceUrl">): string {
  const info = licenseInfo(image.license);
  if (info.id === "own") return "";
  const parts: string[] = [];
  if (image.author.trim() !== "") parts.push(image.author.trim());
  if (info.id !== "unknown") parts.push(info.short());
  const host = sourceHost(image.sourceUrl);
  if (host) parts.push(`via ${host}`);
  return parts.join(", ");
}

export function isImageToCheck(image: Pick<ImageRecord, "license">): boolean {
  return licenseInfo(image.license).level === "bad";
}

/** A figure needs looking at when its image is gone from the library or still has no licence. */
export function isFigureToCheck(image: Pick<ImageRecord, "license"> | undefined): boolean {
  return image === undefined || isImageToCheck(image);
}

/** Every figure node of a document tree, in order. */
export function* figuresIn(node: EditorNode): Generator<EditorNode> {
  const stack: EditorNode[] = [node];
  while (stack.length > 0) {
    const current = stack.pop()!;
    if (typeof current !== "object" || current === null) continue;
    if (current.type === "figure") {
      yield current;
      continue;
    }
    const children = current.content;
    if (Array.isArray(children)) for (let i = children.length - 1; i >= 0; i--) stack.push(children[i]!);
  }
}

/** How many figures of the chapters are to check: their image is missing or of unknown licence. */
export function figuresToCheck(chapters: readonly { content: EditorNode }[], images: readonly ImageRecord[]): number {
  const byId = new Map(images.map((image) => [image.id, image]));
  let count = 0;
  for (const chapter of chapters) {
    for (const figure of figuresIn(chapter.content)) {
      const id = figure.attrs?.imageId;
      if (isFigureToCheck(typeof id === "string" ? byId.get(id) : undefined)) count++;
    }
  }
  return count;
}

// The panel asks after every hand-over of the text; chapter contents are immutable,
// so only the chapter that was typed in is walked again.
const usesByContent = new WeakMap<object, ReadonlyMap<string, number>>();

function usesIn(content: EditorNode): ReadonlyMap<string, number> {
  let uses = usesByContent.get(content);
  if (!uses) {
    const found = new Map<string, number>();
    for (const figure of figuresIn(content)) {
      const id = figure.attrs?.imageId;
      if (typeof id === "string") found.set(id, (found.get(id) ?? 0) + 1);
    }
    usesByContent.set(content, (uses = found));
  }
  return uses;
}

/** How many figures use each image, for the library's grid and the delete question. */
export function figureUses(chapters: readonly { content: EditorNode }[]): Map<string, number> {
  const uses = new Map<string, number>();
  for (const chapter of chapters) {
    for (const [id, n] of usesIn(chapter.content)) uses.set(id, (uses.get(id) ?? 0) + n);
  }
  return uses;
}

/** The warning the export dialog shows while figures still lack a licence; null when none does. */
export function licenseWarning(chapters: readonly { content: EditorNode }[], images: readonly ImageRecord[]): string | null {
  const n = figuresToCheck(chapters, images);
  return n === 0 ? null : t("{n} figure hanno la licenza ancora da verificare. Controlla nel gestore immagini prima della consegna.", { n });
}
