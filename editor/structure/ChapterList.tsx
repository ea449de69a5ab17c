// The "Capitoli" section of the side bar: one row per chapter with its number,
// title and size, the row buttons, and reordering by drag or keyboard.
import { useEffect, useRef, useState, type KeyboardEvent, type PointerEvent } from "react";
import { chapterNumbers } from "../../core/derived";
import type { MeasuredPages } from "../../core/thesisStore";
import type { Chapter } from "../../core/thesisTypes";
import { useThesis, useThesisStore } from "../../core/useThesis";
import { t, uiLocale } from "../../base/i18n";
import { wordsPerPage } from "../chapterSize";
import { clampOffset, dragStarted, dropIndex, keyTarget, rowShift, type RowBox } from "./chapterDrag";
import { chapterSize, sizeText } from "./chapterSizes";
import "./structure.css";

const NO_CHAPTERS: Chapter[] = [];

interface PointerDrag {
  from: number;
  startX: number;
  startY: number;
  rows: RowBox[];
  started: boolean;
}

interface DragView {
  from: number;
  to: number;
  /** Painted offset of the dragged row; 0 for a keyboard drag, which moves by whole rows. */
  offset: number;
  keyboard: boolean;
}

const titleOf = (chapter: Chapter) => chapter.title.trim() || t("Senza titolo");

export function usePerPage(): number {
  return useThesis((s) => (s.project ? wordsPerPage(s.project.meta.fontSize, s.project.meta.lineHeight) : 330));
}

export function useChapterSizes(chapters: readonly Chapter[]) {
  const perPage = usePerPage();
  const measured: Readonly<Record<string, MeasuredPages>> = useThesis((s) => s.measuredPages);
  return chapters.map((c) => chapterSize(c, perPage, Object.hasOwn(measured, c.id) ? measured[c.id] : undefined));
}

function SizeLabel({ size }: { size: ReturnType<typeof chapterSize> }) {
  const hover = size.measured
    ? t("Pagine misurate nell’anteprima di stampa")
    : t("Pagine stimate: il numero esatto compare dopo l’anteprima PDF");
  return (
    <span className="chapter-size" title={hover}>
      {sizeText(size, uiLocale())}
    </span>
  );
}

export function ChapterList() {
  const thesisStore = useThesisStore();
  const chapters = useThesis((s) => s.project?.chapters ?? NO_CHAPTERS);
  const openId = useThesis((s) => s.currentChapterId);
  const sizes = useChapterSizes(chapters);
  const numbers = chapterNumbers(chapters);
  const listRef = useRef<HTMLOListElement>(null);
  const pointer = useRef<PointerDrag | null>(null);
  const swallowClick = useRef(false);
  const [drag, setDrag] = useState<DragView | null>(null);
  const [announcement, setAnnouncement] = useState("");
  const refocus = useRef<string | null>(null);

  const shown = chapters.some((c) => c.id === openId) ? openId : (chapters[0]?.id ?? null);
  const store = () => thesisStore.getState();

  // Moving a row re-inserts its element; the keyboard user keeps the handle they held.
  useEffect(() => {
    const id = refocus.current;
    if (!id) return;
    refocus.current = null;
    const handles = listRef.current?.querySelectorAll<HTMLElement>("[data-handle]") ?? [];
    Array.from(handles).find((h) => h.dataset.handle === id)?.focus();
  }, [chapters]);

  const measureRows = (): RowBox[] =>
    Array.from(listRef.current?.children ?? [], (li) => {
      const box = li.getBoundingClientRect();
      return { top: box.top, height: box.height };
    });

  const onPointerDown = (index: number, event: PointerEvent<HTMLLIElement>) => {
    if (event.button !== 0 || drag?.keyboard) return;
    // Row buttons keep their own clicks; only the handle and the row's body start a drag.
    const target = event.target as HTMLElement;
    if (target.closest("button") && !target.closest(".drag-handle, .chapter-open")) return;
    pointer.current = { from: index, startX: event.clientX, startY: event.clientY, rows: measureRows(), started: false };

    const move = (e: globalThis.PointerEvent) => {
      const p = pointer.current;
      if (!p) return;
      if (!p.started && !dragStarted(p.startX, p.startY, e.clientX, e.clientY)) return;
      p.started = true;
      const raw = e.clientY - p.startY;
      setDrag({ from: p.from, to: dropIndex(p.rows, p.from, raw), offset: clampOffset(p.rows, p.from, raw), keyboard: false });
    };
    const up = (e: globalThis.PointerEvent) => {
      window.removeEventListener("pointermove", move);
      window.removeEventListener("pointerup", up);
      window.removeEventListener("pointercancel", up);
      const p = pointer.current;
      pointer.current = null;
      setDrag(null);
      if (!p?.started) return;
      // The click that ends a drag is no request to open; released over another
      // row it reaches no row at all, so the flag must not outlive this event.
      swallowClick.current = true;
      window.setTimeout(() => {
        swallowClick.current = false;
      }, 0);
      if (e.type === "pointercancel") return;
      const to = dropIndex(p.rows, p.from, e.clientY - p.startY);
      if (to !== p.from) store().moveChapter(p.from, to);
    };
    window.addEventListener("pointermove", move);
    window.addEventListener("pointerup", up);
    window.addEventListener("pointercancel", up);
  };

  const open = (id: string) => {
    if (swallowClick.current) {
      swallowClick.current = false;
      return;
    }
    store().selectChapter(id);
  };

  const position = (to: number) => ({ n: to + 1, total: chapters.length });

  const onHandleKey = (index: number, chapter: Chapter, event: KeyboardEvent<HTMLButtonElement>) => {
    const key = event.key;
    if (key === " " || key === "Enter") {
      event.preventDefault();
      event.stopPropagation();
      if (!drag?.keyboard) {
        setDrag({ from: index, to: index, offset: 0, keyboard: true });
        setAnnouncement(
          t("Capitolo «{title}» preso: usa le frecce per spostarlo, Invio per lasciarlo, Esc per annullare.", { title: titleOf(chapter) }),
        );
        return;
      }
      const { from, to } = drag;
      setDrag(null);
      setAnnouncement(t("Capitolo «{title}» spostato in posizione {n} di {total}.", { title: titleOf(chapter), ...position(to) }));
      if (to !== from) {
        refocus.current = chapter.id;
        store().moveChapter(from, to);
      }
      return;
    }
    if (!drag?.keyboard) return;
    if (key === "Escape") {
      event.preventDefault();
      setDrag(null);
      setAnnouncement(t("Spostamento annullato."));
      return;
    }
    const to = keyTarget(key, drag.to, chapters.length);
    if (to === null) return;
    event.preventDefault();
    setDrag({ ...drag, to });
    setAnnouncement(t("Posizione {n} di {total}", position(to)));
  };

  const cancelKeyboardDrag = () => {
    if (drag?.keyboard) setDrag(null);
  };

  const remove = (chapter: Chapter) => {
    const question = t("Eliminare il capitolo «{title}»? L’operazione non si può annullare.", { title: titleOf(chapter) });
    if (window.confirm(question)) store().removeChapter(chapter.id);
  };

  const rowStyle = (index: number) => {
    if (!drag) return undefined;
    if (index === drag.from) {
      return drag.keyboard
        ? { transform: `translateY(${(drag.to - drag.from) * 100}%)` }
        : { transform: `translateY(${drag.offset}px)` };
    }
    const shift = rowShift(index, drag.from, drag.to);
    return shift === 0 ? undefined : { transform: `translateY(${shift * 100}%)` };
  };

  const last = chapters.length - 1;
  return (
    <section className="chapters" aria-labelledby="chapters-title">
      <h2 id="chapters-title">{t("Capitoli")}</h2>
      <ol className={drag ? "chapter-rows dragging" : "chapter-rows"} ref={listRef}>
        {chapters.map((chapter, index) => {
          const number = numbers[chapter.id] ?? 0;
          const title = titleOf(chapter);
          const isDragged = drag?.from === index;
          return (
            <li
              key={chapter.id}
              className={isDragged ? "chapter-row dragged" : "chapter-row"}
              aria-current={chapter.id === shown ? "page" : undefined}
              style={rowStyle(index)}
              onPointerDown={(event) => onPointerDown(index, event)}
              onClick={(event) => {
                // The row's own buttons do their own thing; anywhere else on the row opens the chapter.
                if (!(event.target as HTMLElement).closest("button:not(.chapter-open)")) open(chapter.id);
              }}
            >
              <button
                type="button"
                className="drag-handle"
                data-handle={chapter.id}
                aria-label={t("Sposta il capitolo {title}", { title })}
                title={t("Sposta il capitolo {title}", { title })}
                aria-pressed={isDragged && drag?.keyboard ? true : undefined}
                onKeyDown={(event) => onHandleKey(index, chapter, event)}
                onBlur={cancelKeyboardDrag}
              >
                ⠿
              </button>
              <span className="chapter-number" title={number > 0 ? t("Capitolo {n}", { n: number }) : t("Non numerato")}>
                {number > 0 ? number : "–"}
              </span>
              <button type="button" className="chapter-open">
                <span className="chapter-name">{title}</span>
                <SizeLabel size={sizes[index]!} />
              </button>
              <span className="chapter-tools">
                <button
                  type="button"
                  aria-label={t("Sposta su")}
                  title={t("Sposta su")}
                  disabled={index === 0}
                  onClick={() => store().moveChapter(index, index - 1)}
                >
                  ↑
                </button>
                <button
                  type="button"
                  aria-label={t("Sposta giù")}
                  title={t("Sposta giù")}
                  disabled={index === last}
                  onClick={() => store().moveChapter(index, index + 1)}
                >
                  ↓
                </button>
                <NumberingSwitch chapter={chapter} />
                <button
                  type="button"
                  aria-label={t("Elimina capitolo")}
                  title={t("Elimina capitolo")}
                  disabled={chapters.length <= 1}
                  onClick={() => remove(chapter)}
                >
                  ×
                </button>
              </span>
            </li>
          );
        })}
      </ol>
      <button
        type="button"
        className="chapter-add"
        onClick={() => store().addChapter(chapters.some((c) => c.id === openId) ? openId : null)}
      >
        {t("Aggiungi capitolo dopo quello aperto")}
      </button>
      <p className="visually-hidden" aria-live="assertive">
        {announcement}
      </p>
    </section>
  );
}

function NumberingSwitch({ chapter }: { chapter: Chapter }) {
  const thesisStore = useThesisStore();
  const label = chapter.numbered
    ? t("Numerato: clic per escluderlo dalla numerazione")
    : t("Non numerato: clic per numerarlo");
  return (
    <button
      type="button"
      className="numbering-switch"
      aria-pressed={chapter.numbered}
      aria-label={label}
      title={label}
      onClick={() => thesisStore.getState().updateChapter(chapter.id, { numbered: !chapter.numbered })}
    >
      #
    </button>
  );
}
