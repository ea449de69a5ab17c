// A thesis the size of a real one for benchmarks: about 300 pages, 100,000
// words in 12 chapters (one of 25,000 words, where typing costs most), 1,000
// footnotes, 600 citations of 400 sources, 40 photographs, bookmarks and
// cross-references. The same seed always gives the same thesis, byte for byte.
// Tests that want the same kind of thesis in a few kilobytes pass a smaller size.
import { newId } from "../core/ids";
import { emptyStats } from "../core/stats";
import { defaultLayout, defaultMeta } from "../core/thesisDefaults";
import type { Chapter, EditorNode, ImageRecord, Source, SourceType, Thesis } from "../core/thesisTypes";

/** How much a generated thesis holds; the benchmarks use `BIG_THESIS`, tests smaller ones. */
export interface ThesisSize {
  chapters: number;
  words: number;
  /** Words of the longest chapter, the fourth. */
  longChapterWords: number;
  /** Words of the first and the last chapter. */
  shortChapterWords: number;
  footnotes: number;
  /** At least one per source: every source is cited. */
  citations: number;
  sources: number;
  images: number;
  /** Each image's size is drawn from this range, in KiB. */
  imageKiB: readonly [number, number];
  bookmarks: number;
  crossReferences: number;
}

export const BIG_THESIS = {
  chapters: 12,
  words: 100_000,
  longChapterWords: 25_000,
  shortChapterWords: 3_000,
  footnotes: 1_000,
  citations: 600,
  sources: 400,
  images: 40,
  imageKiB: [150, 400],
  bookmarks: 60,
  crossReferences: 150,
} as const satisfies ThesisSize;

const CREATED = Date.UTC(2025, 9, 1, 9);

/** mulberry32: small, fast and good enough to make text and bytes look varied. */
function prng(seed: number): () => number {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const WORDS = (
  "la il di che e a per un una in con non si da come più anche ma ancora quando città mobilità spazio tempo " +
  "politica territorio comunità analisi ricerca modello studio dati risultato processo sistema sviluppo società " +
  "cultura storia economia rapporto lavoro persone luogo strada quartiere trasporto pubblico ciclabile pedonale " +
  "urbano sostenibile ambiente qualità vita servizio rete progetto piano intervento strategia obiettivo metodo " +
  "questionario intervista campione risposta percentuale tabella figura capitolo paragrafo ipotesi teoria " +
  "letteratura autore opera concetto definizione esempio caso contesto livello dimensione fattore effetto " +
  "cambiamento crescita riduzione aumento condizione necessario possibile importante diverso nuovo primo ultimo " +
  "grande piccolo lungo breve sociale locale nazionale europeo italiano regionale comunale l’uso dell’area " +
  "nell’ambito all’interno quest’ultimo post-industriale socio-economico infrastruttura accessibilità domanda " +
  "offerta utenti cittadini amministrazione decisione partecipazione conflitto consenso valutazione indicatore " +
  "misura confronto differenza somiglianza tendenza periodo anno decennio secolo fase momento inizio fine"
).split(" ");
const SURNAMES = "Rossi Bianchi Ferrari Russo Romano Colombo Ricci Marino Greco Bruno Gallo Conti Costa Giordano Mancini Rizzo Lombardi Moretti Barbieri Fontana Santoro Mariani Rinaldi Caruso Ferrara Galli Martini Leone Longo Gentile".split(" ");
const GIVEN = "Anna Marco Giulia Luca Sara Paolo Chiara Andrea Elena Francesco Marta Davide Laura Stefano Silvia".split(" ");

interface Rand {
  next: () => number;
  int: (min: number, max: number) => number;
  pick: <T>(list: readonly T[]) => T;
  id: () => string;
}

function rand(seed: number): Rand {
  const next = prng(seed);
  const int = (min: number, max: number) => min + Math.floor(next() * (max - min + 1));
  const bytes = (n: number) => Uint8Array.from({ length: n }, () => Math.floor(next() * 256));
  return { next, int, pick: (list) => list[Math.floor(next() * list.length)]!, id: () => newId(bytes) };
}

function sentence(r: Rand, words: number): string {
  const out: string[] = [];
  for (let i = 0; i < words; i++) out.push(r.pick(WORDS));
  const first = out[0]!;
  out[0] = first.charAt(0).toUpperCase() + first.slice(1);
  if (words > 10 && r.next() < 0.4) out[r.int(3, words - 3)] += ",";
  return `${out.join(" ")}.`;
}

const B64 = new TextEncoder().encode("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");

/** Standard Base64; by hand because `btoa` over megabytes is slow in Node. */
function base64(bytes: Uint8Array): string {
  const out = new Uint8Array(Math.ceil(bytes.length / 3) * 4);
  let o = 0;
  let i = 0;
  for (; i + 2 < bytes.length; i += 3) {
    const v = (bytes[i]! << 16) | (bytes[i + 1]! << 8) | bytes[i + 2]!;
    out[o++] = B64[v >>> 18]!;
    out[o++] = B64[(v >>> 12) & 63]!;
    out[o++] = B64[(v >>> 6) & 63]!;
    out[o++] = B64[v & 63]!;
  }
  const rest = bytes.length - i;
  if (rest > 0) {
    const v = (bytes[i]! << 16) | (rest === 2 ? bytes[i + 1]! << 8 : 0);
    out[o++] = B64[v >>> 18]!;
    out[o++] = B64[(v >>> 12) & 63]!;
    out[o++] = rest === 2 ? B64[(v >>> 6) & 63]! : 61;
    out[o++] = 61;
  }
  return new TextDecoder().decode(out);
}

/** Bytes that start and end like a JPEG file; the middle is noise, as compressed data looks. */
function jpegLike(r: Rand, size: number): string {
  const bytes = new Uint8Array(size);
  for (let i = 0; i < size; i += 4) {
    const v = (r.next() * 4294967296) >>> 0;
    bytes[i] = v & 255;
    bytes[i + 1] = (v >>> 8) & 255;
    bytes[i + 2] = (v >>> 16) & 255;
    bytes[i + 3] = v >>> 24;
  }
  bytes.set([0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01]);
  bytes.set([0xff, 0xd9], size - 2);
  return `data:image/jpeg;base64,${base64(bytes)}`;
}

function makeSources(r: Rand, size: ThesisSize): Source[] {
  const types: SourceType[] = ["book", "book", "article", "article", "chapter", "web", "report", "thesis"];
  const out: Source[] = [];
  for (let i = 0; i < size.sources; i++) {
    const type = r.pick(types);
    const authors = Array.from({ length: r.int(1, 3) }, () => ({ given: r.pick(GIVEN), family: r.pick(SURNAMES) }));
    const title = sentence(r, r.int(4, 10)).slice(0, -1);
    out.push({
      id: r.id(),
      createdAt: CREATED + i * 3_600_000,
      type,
      authors,
      editors: type === "chapter" ? [{ given: r.pick(GIVEN), family: r.pick(SURNAMES) }] : [],
      title,
      container: type === "article" ? `Rivista di ${r.pick(WORDS)} ${r.pick(WORDS)}` : type === "chapter" ? sentence(r, 5).slice(0, -1) : "",
      publisher: type === "book" || type === "chapter" ? r.pick(["Einaudi", "Laterza", "il Mulino", "Carocci", "FrancoAngeli"]) : "",
      place: type === "book" ? r.pick(["Torino", "Roma-Bari", "Bologna", "Milano"]) : "",
      year: String(r.int(1958, 2025)),
      volume: type === "article" ? String(r.int(1, 60)) : "",
      issue: type === "article" ? String(r.int(1, 4)) : "",
      pages: type === "article" || type === "chapter" ? `${r.int(1, 200)}-${r.int(201, 400)}` : "",
      edition: "",
      doi: r.next() < 0.5 ? `10.${r.int(1000, 9999)}/${r.id()}` : "",
      isbn: type === "book" ? `978-88-${r.int(100, 999)}-${r.int(1000, 9999)}-${r.int(0, 9)}` : "",
      url: type === "web" ? `https://www.example.org/${r.id()}` : "",
      accessed: type === "web" ? "2025-11-02" : "",
      institution: type === "thesis" ? "Università di Bologna" : "",
      note: "",
    });
  }
  return out;
}

function makeImages(r: Rand, size: ThesisSize): ImageRecord[] {
  return Array.from({ length: size.images }, (_, i) => ({
    id: r.id(),
    addedAt: CREATED + i * 86_400_000,
    name: `Fotografia ${i + 1}: ${sentence(r, 4).slice(0, -1)}`,
    src: jpegLike(r, r.int(...size.imageKiB) * 1024),
    width: 2000,
    height: 1500,
    license: r.pick(["cc-by", "cc-by-sa", "cc0", "own"]),
    author: `${r.pick(GIVEN)} ${r.pick(SURNAMES)}`,
    sourceUrl: "",
    licenseUrl: "",
    licenseVerified: false,
  }));
}

/** A paragraph being built: text pieces with inline atoms between sentences. */
type Piece = string | EditorNode;

interface Draft {
  chapter: Chapter;
  blocks: { node: EditorNode; pieces?: Piece[] }[];
}

/** Spreads `count` items over slots with the given weights, exactly `count` in all. */
function share(count: number, weights: number[]): number[] {
  const sum = weights.reduce((a, b) => a + b, 0);
  const out = weights.map((w) => Math.floor((count * w) / sum));
  for (let i = 0; out.reduce((a, b) => a + b, 0) < count; i++) out[i % out.length]!++;
  return out;
}

function chapterWordBudgets(size: ThesisSize): number[] {
  const { chapters, words, longChapterWords, shortChapterWords: short } = size;
  const rest = Math.floor((words - longChapterWords - 2 * short) / (chapters - 3));
  return Array.from({ length: chapters }, (_, i) =>
    i === 0 || i === chapters - 1 ? short : i === 3 ? longChapterWords : rest,
  );
}

function draftChapter(r: Rand, index: number, budget: number, last: number): Draft {
  const title = index === 0 ? "Introduzione" : index === last ? "Conclusioni" : `${sentence(r, r.int(3, 6)).slice(0, -1)}`;
  const blocks: Draft["blocks"] = [];
  let words = 0;
  let sinceSection = Infinity;
  let subsections = 0;
  while (words < budget) {
    if (sinceSection > 1500) {
      blocks.push({ node: heading(r, 2) });
      sinceSection = 0;
      subsections = 0;
    } else if (sinceSection > 700 * (subsections + 1)) {
      blocks.push({ node: heading(r, 3) });
      subsections++;
    }
    const pieces: Piece[] = [];
    for (let s = r.int(3, 7); s > 0 && words < budget; s--) {
      const n = Math.min(r.int(8, 26), budget - words);
      pieces.push(sentence(r, n));
      words += n;
      sinceSection += n;
    }
    blocks.push({ node: { type: "paragraph", attrs: { textAlign: null, id: r.id() } }, pieces });
  }
  const chapter: Chapter = { id: r.id(), title, numbered: index !== 0 && index !== last, content: { type: "doc", content: [] } };
  return { chapter, blocks };
}

function heading(r: Rand, level: 2 | 3): EditorNode {
  return { type: "heading", attrs: { textAlign: null, level, id: r.id() }, content: [{ type: "text", text: sentence(r, r.int(2, 7)).slice(0, -1) }] };
}

/** Puts an inline atom after a random sentence of a random paragraph of the chapter. */
function placeInline(r: Rand, draft: Draft, atom: EditorNode): void {
  const paragraphs = draft.blocks.filter((b) => b.pieces);
  const paragraph = r.pick(paragraphs).pieces!;
  paragraph.splice(r.int(1, paragraph.length), 0, atom);
}

function inlineContent(r: Rand, pieces: Piece[]): EditorNode[] {
  const out: EditorNode[] = [];
  let text = "";
  const flush = () => {
    if (text) out.push({ type: "text", text });
    text = "";
  };
  for (const piece of pieces) {
    if (typeof piece !== "string") {
      flush();
      out.push(piece);
    } else if (r.next() < 0.05) {
      // Now and then a title or a foreign word in italics splits the text run.
      if (text) text += " ";
      flush();
      out.push({ type: "text", text: piece, marks: [{ type: "italic" }] });
      text = " ";
    } else {
      text += text && !text.endsWith(" ") ? ` ${piece}` : piece;
    }
  }
  flush();
  return out;
}

export function generateBigThesis(seed: number, size: ThesisSize = BIG_THESIS): Thesis {
  const r = rand(seed);
  const sources = makeSources(r, size);
  const images = makeImages(r, size);
  const budgets = chapterWordBudgets(size);
  const drafts = budgets.map((budget, i) => draftChapter(r, i, budget, size.chapters - 1));
  const weights = budgets;

  const footnotes = share(size.footnotes, weights);
  const cites = share(size.citations, weights);
  const bookmarks = share(size.bookmarks, weights);
  const figures = share(size.images, weights);

  // Every source is cited once, then some again: 600 citations over 400 sources.
  const citedSources = [...sources.map((s) => s.id), ...Array.from({ length: size.citations - sources.length }, () => r.pick(sources).id)];
  for (let i = citedSources.length - 1; i > 0; i--) {
    const j = r.int(0, i);
    [citedSources[i], citedSources[j]] = [citedSources[j]!, citedSources[i]!];
  }

  const targets: string[] = [];
  let imageIndex = 0;
  drafts.forEach((draft, c) => {
    targets.push(draft.chapter.id);
    for (let i = 0; i < footnotes[c]!; i++) {
      placeInline(r, draft, { type: "footnote", attrs: { id: r.id(), text: sentence(r, r.int(6, 30)) } });
    }
    for (let i = 0; i < cites[c]!; i++) {
      const locator = r.next() < 0.6 ? String(r.int(1, 300)) : "";
      placeInline(r, draft, { type: "cite", attrs: { id: r.id(), sourceId: citedSources.pop()!, locator } });
    }
    for (let i = 0; i < bookmarks[c]!; i++) {
      const id = r.id();
      targets.push(id);
      placeInline(r, draft, { type: "anchor", attrs: { id, label: sentence(r, 3).slice(0, -1) } });
    }
    for (let i = 0; i < figures[c]!; i++) {
      const image = images[imageIndex++]!;
      const id = r.id();
      targets.push(id);
      const figure: EditorNode = { type: "figure", attrs: { id, imageId: image.id, src: null, caption: image.name, width: r.pick([60, 80, 100]) } };
      draft.blocks.splice(r.int(1, draft.blocks.length), 0, { node: figure });
    }
    for (const block of draft.blocks) if (block.node.type === "heading") targets.push(block.node.attrs!.id as string);
  });
  // Cross-references reach into any chapter, so renumbering anywhere changes them.
  for (let i = 0; i < size.crossReferences; i++) {
    placeInline(r, r.pick(drafts), { type: "xref", attrs: { target: r.pick(targets) } });
  }

  const chapters = drafts.map(({ chapter, blocks }) => ({
    ...chapter,
    content: {
      type: "doc" as const,
      content: blocks.map(({ node, pieces }) => (pieces ? { ...node, content: inlineContent(r, pieces) } : node)),
    },
  }));

  const meta = {
    ...defaultMeta("2025/26"),
    title: "La città lenta",
    subtitle: "Mobilità dolce e spazio pubblico nelle città italiane",
    author: "Giulia Conti",
    studentId: "0000123456",
    university: "Università di Bologna",
    department: "Dipartimento di Architettura",
    degree: "Pianificazione territoriale",
    supervisor: "Prof. Marco Rinaldi",
    wordGoal: 100_000,
    deadline: "2026-07-15",
  };
  const stats = emptyStats();
  for (let day = 0; day < 120; day++) {
    const date = new Date(CREATED + day * 86_400_000).toISOString().slice(0, 10);
    stats.daily[date] = Math.round(((day + 1) / 120) * size.words);
    for (const hour of ["09", "10", "15"]) stats.buckets[`${date}T${hour}`] = { s: r.int(300, 3600), a: r.int(50, 900), r: r.int(0, 200) };
  }

  return {
    version: 1,
    id: r.id(),
    meta,
    layout: defaultLayout(),
    chapters,
    notes: [],
    resources: [],
    images,
    attachments: [],
    sources,
    surveys: [],
    transcripts: [],
    stats,
    frozen: null,
    metaTranslations: {},
    createdAt: CREATED,
    updatedAt: CREATED + 200 * 86_400_000,
    reviewLog: [],
  };
}
