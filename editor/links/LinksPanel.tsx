// "Collegamenti interni": the cross-references of the current chapter, those of
// other chapters that arrive in it, and what in it can be referred to.
import { useMemo } from "react";
import { selectCurrentChapter } from "../../core/thesisStore";
import type { Chapter } from "../../core/thesisTypes";
import { useThesis, useThesisStore } from "../../core/useThesis";
import { t } from "../../base/i18n";
import { isReadOnly } from "../view/chapterBinding";
import { clickKeyName } from "../view/viewHub";
import { brokenCount, chapterLinks, chapterName, crossReferencesOf } from "./linkLists";
import "./links.css";

const NO_CHAPTERS: readonly Chapter[] = [];

function BrokenWarning({ n }: { n: number }) {
  if (n === 0) return null;
  return (
    <p className="warning" role="status">
      {n === 1
        ? t("1 rimando punta a contenuti eliminati: nel testo è evidenziato in rosso.")
        : t("{n} rimandi puntano a contenuti eliminati: nel testo sono evidenziati in rosso.", { n })}
    </p>
  );
}

export function LinksPanel() {
  const thesisStore = useThesisStore();
  const chapters = useThesis((s) => s.project?.chapters ?? NO_CHAPTERS);
  const outline = useThesis((s) => s.outline);
  const chapterId = useThesis((s) => selectCurrentChapter(s)?.id ?? null);
  const locked = useThesis((s) => isReadOnly(s, selectCurrentChapter(s)));
  // Only while the panel is shown, and only when the chapters changed: the listing walks the whole thesis.
  const refs = useMemo(() => crossReferencesOf(chapters), [chapters]);
  const lists = useMemo(
    () => (chapterId ? chapterLinks(refs, outline, chapters, chapterId) : null),
    [refs, outline, chapters, chapterId],
  );
  const broken = useMemo(() => brokenCount(refs, outline), [refs, outline]);
  const store = thesisStore.getState;

  return (
    <section className="links-panel" aria-labelledby="links-title">
      <h2 id="links-title">{t("Collegamenti interni")}</h2>
      <button type="button" className="primary" disabled={locked} onClick={() => store().openDialog("xref")}>
        {t("Inserisci un rimando")}
      </button>
      <p className="hint">
        {t(
          "I rimandi si aggiornano da soli quando sposti capitoli o paragrafi. Nel testo: {key}+clic o doppio clic su un rimando per raggiungerlo.",
          { key: clickKeyName() },
        )}
      </p>
      <BrokenWarning n={broken} />
      {lists && (
        <>
          <h3>{t("In uscita da questo capitolo ({n})", { n: lists.outgoing.length })}</h3>
          {lists.outgoing.length === 0 ? (
            <p className="hint">{t("Nessun rimando in questo capitolo.")}</p>
          ) : (
            <ul className="outgoing">
              {lists.outgoing.map(({ ref, target }, i) => (
                <li key={i}>
                  {target ? (
                    <button type="button" onClick={() => store().navigateTo(target.id)}>
                      <span>
                        {target.label} — {target.title || t("Senza titolo")}
                      </span>
                      <span className="context">{ref.context}</span>
                    </button>
                  ) : (
                    <button type="button" className="broken" disabled>
                      <span>{t("Rimando non valido")}</span>
                      <span className="context">{ref.context}</span>
                    </button>
                  )}
                </li>
              ))}
            </ul>
          )}

          <h3>{t("In entrata da altri capitoli ({n})", { n: lists.incoming.length })}</h3>
          {lists.incoming.length === 0 ? (
            <p className="hint">{t("Nessun altro capitolo rimanda qui.")}</p>
          ) : (
            <ul className="incoming">
              {lists.incoming.map(({ ref, from, target }, i) => (
                <li key={i}>
                  <button type="button" disabled={!from} onClick={() => from && store().selectChapter(from.id)}>
                    <span>
                      {t("da {from}", { from: chapterName(from, outline) })} → {target.label}
                    </span>
                    <span className="context">{ref.context}</span>
                  </button>
                </li>
              ))}
            </ul>
          )}

          <h3>{t("Punti di arrivo in questo capitolo ({n})", { n: lists.targets.length })}</h3>
          {lists.targets.length === 0 ? (
            <p className="hint">{t("Paragrafi, figure e segnalibri di questo capitolo compariranno qui.")}</p>
          ) : (
            <ul className="targets">
              {lists.targets.map((entry) => (
                <li key={entry.id}>
                  <button type="button" onClick={() => store().navigateTo(entry.id)}>
                    <span>
                      {entry.label} — {entry.title || t("Senza titolo")}
                    </span>
                  </button>
                </li>
              ))}
            </ul>
          )}
        </>
      )}
    </section>
  );
}
