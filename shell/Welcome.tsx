import { useEffect, useState } from "react";
import { hasHost, invoke } from "../core/host";
import { listRecent, type RecentEntry } from "../core/recent";
import { useThesisStore } from "../core/useThesis";
import { readThesisJson, thesisFromJson } from "../core/thesisFile";
import { isEnvelopeJson } from "../core/protection/envelope";
import { normalizeThesis } from "../core/thesisNormalize";
import type { ModelEnv, Thesis } from "../core/thesisTypes";
import { NewThesisForm } from "../editor/structure/NewThesisForm";
import { canvasCodec } from "../editor/images/canvasCodec";
import { fileBridge } from "../core/fileBridge";
import { ImportEntry } from "../output/import/ImportEntry";
import { t, uiLocale } from "../base/i18n";
import { NewThesisButton } from "./NewThesisButton";
import { persistence } from "./persistence";

interface ResumeCard {
  thesis: Thesis;
  path: string | null;
  text: string;
}

/** A sealed copy is opened only after the password is typed, so the card knows nothing of it. */
const SEALED = "sealed";

// A copy that does not parse shows no card: resuming it could only fail.
async function readResumeCard(env: ModelEnv): Promise<ResumeCard | typeof SEALED | null> {
  const copy = await persistence.readAutosave();
  if (!copy) return null;
  try {
    const data = readThesisJson(copy.text);
    if (isEnvelopeJson(data)) return SEALED;
    return { thesis: normalizeThesis(thesisFromJson(data), env), path: copy.path, text: copy.text };
  } catch {
    return null;
  }
}

export function Welcome() {
  const thesisStore = useThesisStore();
  const [recent, setRecent] = useState<RecentEntry[]>([]);
  const [resume, setResume] = useState<ResumeCard | typeof SEALED | null>(null);
  const [creating, setCreating] = useState(false);

  useEffect(() => {
    let live = true;
    if (hasHost()) void listRecent(invoke).then((list) => live && setRecent(list));
    void readResumeCard(thesisStore.getState().env).then((card) => live && setResume(card));
    return () => {
      live = false;
    };
  }, []);

  const savedAt = (time: unknown) =>
    typeof time === "number"
      ? new Intl.DateTimeFormat(uiLocale(), { dateStyle: "medium", timeStyle: "short" }).format(time)
      : "";

  return (
    <main className="welcome">
      <h1>{t("Ti diamo il benvenuto in Folium")}</h1>
      <p>{t("Qui scrivi la tua tesi, dalla prima scaletta alla copia per la tipografia.")}</p>
      {!hasHost() && (
        <p className="note">
          {t("Stai usando Folium nel browser: file, stampa e portachiavi sono disponibili solo nell’app desktop.")}
        </p>
      )}
      {creating ? (
        <NewThesisForm
          onCancel={() => setCreating(false)}
          importEntry={(font) => <ImportEntry files={fileBridge} codec={canvasCodec} variant="welcome" newProjectFont={font} />}
        />
      ) : (
        <div className="welcome-actions">
          <NewThesisButton onClick={() => setCreating(true)} />
          <button type="button" onClick={() => void persistence.openThesis()}>
            {t("Apri una tesi")}
          </button>
          <ImportEntry files={fileBridge} codec={canvasCodec} variant="welcome" />
        </div>
      )}
      {resume === SEALED && (
        <button type="button" className="resume-card" onClick={() => void persistence.resumeProtected()}>
          <strong>{t("Riprendi la tesi protetta")}</strong>
          <span>{t("Copia automatica cifrata: serve la password")}</span>
        </button>
      )}
      {resume && resume !== SEALED && (
        <button
          type="button"
          className="resume-card"
          onClick={() => void persistence.resume(resume.thesis, resume.path, resume.text)}
        >
          <strong>{t("Riprendi «{title}»", { title: resume.thesis.meta.title || t("Tesi senza titolo") })}</strong>
          <span>{t("Copia automatica del {date}", { date: savedAt(resume.thesis.updatedAt) })}</span>
          {hasHost() && resume.path && <span className="path">{resume.path}</span>}
        </button>
      )}
      {recent.length > 0 && (
        <section className="recent" aria-labelledby="recent-title">
          <h2 id="recent-title">{t("Aperte di recente")}</h2>
          <ul>
            {recent.map((entry) => (
              <li key={entry.path}>
                <button type="button" onClick={() => void persistence.openThesis(entry.path)}>
                  <strong>{entry.title || t("Senza titolo")}</strong>
                  <span className="path">{entry.path}</span>
                </button>
              </li>
            ))}
          </ul>
        </section>
      )}
    </main>
  );
}
