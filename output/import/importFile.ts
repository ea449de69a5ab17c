// "Importa": a file chosen by the student becomes a new thesis (from the welcome
// screen) or more chapters of the open one. A PDF into an open thesis goes to its
// own dialog, which can also attach its pages as they are.
import { msg, t } from "../../base/i18n";
import type { FileBridge } from "../../core/fileBridge";
import { newThesis } from "../../core/thesisDefaults";
import type { ThesisStore } from "../../core/thesisStore";
import type { ImageRecord, Thesis } from "../../core/thesisTypes";
import type { ImageCodec } from "../../editor/images/importImage";
import type { ImageLibrary } from "./figuresToLibrary";
import { importDocument } from "./importDocument";
import { checkSize, importFilter, importKind, isPdfName } from "./importFormats";

export const FROZEN = msg("La tesi è congelata per la tipografia: per modificarla serve il codice di sblocco.");

export const CLOSED = msg("La tesi è stata chiusa durante l’importazione");
export const OTHER_OPENED = msg("Durante l’importazione è stata aperta un’altra tesi");

export interface ImportFileDeps {
  store: ThesisStore;
  files: Pick<FileBridge, "openBinaryFile">;
  codec: ImageCodec;
  openPdfImport(name: string, bytes: Uint8Array): void;
}

export interface ImportFileOptions {
  /** The font of a thesis created from the file. */
  newProjectFont?: string;
}

/**
 * Images wait here until the whole file is converted: a failed import leaves no
 * records behind in the library, and a new thesis appears only once it is whole.
 */
function pendingLibrary(store: ThesisStore, codec: ImageCodec): ImageLibrary & { records: ImageRecord[] } {
  const { env } = store.getState();
  const records: ImageRecord[] = [];
  return {
    codec,
    records,
    add(image) {
      const record: ImageRecord = { ...image, id: env.newId(), addedAt: env.now() };
      records.push(record);
      return record;
    },
  };
}

export function importFailure(error: unknown): string {
  return t("Importazione non riuscita: {msg}", { msg: t(error instanceof Error ? error.message : String(error)) });
}

export async function importFile(deps: ImportFileDeps, options: ImportFileOptions = {}): Promise<void> {
  const { store } = deps;
  try {
    const opened = await deps.files.openBinaryFile([importFilter()]);
    if (!opened) return;
    const open = store.getState().project;
    if (open?.frozen) throw new Error(FROZEN);
    // Before the dialog too: an attached PDF is kept whole in the thesis file.
    checkSize(importKind(opened.name), opened.bytes);
    if (open && isPdfName(opened.name)) {
      deps.openPdfImport(opened.name, opened.bytes);
      return;
    }
    const library = pendingLibrary(store, deps.codec);
    const { env } = store.getState();
    const created: Thesis | null = open ? null : newThesis({ font: options.newProjectFont ?? "times" }, env);
    const result = await importDocument(opened.name, opened.bytes, { newId: env.newId, images: library });
    // Newest first, as the library lists them.
    const images = [...library.records].reverse();
    const state = store.getState();
    if (created) {
      // The student may have opened a thesis meanwhile: it is not replaced unasked.
      if (state.project) throw new Error(OTHER_OPENED);
      state.load({ ...created, meta: { ...created.meta, title: result.title }, chapters: result.chapters, images }, null);
      store.getState().markUnsaved();
      state.notify(t("Tesi creata da {file}: {n} capitoli", { file: opened.name, n: result.chapters.length }));
      return;
    }
    // Typing goes on while a long file converts; only another thesis, or a frozen one, stops it.
    if (state.project?.id !== open!.id) throw new Error(CLOSED);
    if (state.project.frozen) throw new Error(FROZEN);
    if (images.length > 0) state.mutate((thesis) => ({ ...thesis, images: [...images, ...thesis.images] }), { refresh: false });
    state.addChapters(result.chapters);
    state.notify(t("Importati {n} capitoli da {file}", { n: result.chapters.length, file: opened.name }));
  } catch (error) {
    store.getState().notify(importFailure(error), "error");
  }
}
