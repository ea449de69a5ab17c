// A store with a three-chapter thesis and the review wired to recording fakes.
import { buildNotesIndex } from "../citations/styles";
import { storeKit, type Kit } from "../core/storeTestKit";
import type { SaveRequest } from "../core/fileBridge";
import type { Chapter, Thesis } from "../core/thesisTypes";
import { buildOutline } from "../editor/outline";
import { renumberTitles } from "../editor/renumber";
import type { ExportInput } from "../output/export/fileFormats";
import { createReview, type Review, type ReviewDeps } from "./reviewActions";

export interface ReviewKit extends Kit {
  review: Review;
  saves: SaveRequest[];
  written: Array<{ folder: string; name: string }>;
  mails: string[];
  thesisSaves: number;
  exported: Array<{ input: ExportInput; closing: readonly Chapter[] }>;
  /** What the next save dialogs answer, in turn; "downloaded" once they run out. */
  dialogAnswers: Array<string | null | Error>;
  thesis(): Thesis;
}

export function reviewKit(options: { folder?: string | null; writeDocx?: ReviewDeps["writeDocx"]; failWriteAt?: number } = {}): ReviewKit {
  const kit = storeKit({ derived: { computeOutline: buildOutline, computeNotesIndex: buildNotesIndex, renumberTitles } });
  const sample = kit.sample();
  kit.store.getState().load(
    {
      ...sample,
      meta: { ...sample.meta, title: "Città lente", author: "Anna Rossi", supervisor: "Prof. Bianchi", supervisorEmail: "m.bianchi@uni.it" },
      reviewLog: [],
    },
    "/tesi.folium",
  );
  let bytes = 0;
  const out: ReviewKit = {
    ...kit,
    saves: [],
    written: [],
    mails: [],
    thesisSaves: 0,
    exported: [],
    dialogAnswers: [],
    thesis: () => kit.store.getState().project!,
    review: null as unknown as Review,
  };
  out.review = createReview({
    store: kit.store,
    now: kit.now,
    randomBytes: (n) => Uint8Array.from({ length: n }, () => (bytes = (bytes * 7 + 3) & 255)),
    reviewFolder: () => options.folder ?? null,
    async writeIntoFolder(folder, name) {
      if (options.failWriteAt === out.written.length) throw new Error("disco pieno");
      out.written.push({ folder, name });
    },
    files: {
      async saveFile(request) {
        out.saves.push(request);
        const answer = out.dialogAnswers.length > 0 ? out.dialogAnswers.shift()! : "downloaded";
        if (answer instanceof Error) throw answer;
        return answer;
      },
      async openExternal(url) {
        out.mails.push(url);
      },
    },
    async saveThesis() {
      out.thesisSaves++;
    },
    writeDocx:
      options.writeDocx ??
      (async (input, closing) => {
        out.exported.push({ input, closing });
        return new Uint8Array([1, 2, 3]);
      }),
    notesOf: buildNotesIndex,
  });
  return out;
}

export function chapterNamed(kit: ReviewKit, title: string) {
  return kit.thesis().chapters.find((c) => c.title === title)!;
}
