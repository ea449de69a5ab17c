// "Intestazioni": running header and footer templates, with placeholders that
// go into the field last focused and a preview of an odd page.
import { useState } from "react";
import { useThesis, useThesisStore } from "../../core/useThesis";
import { t } from "../../base/i18n";
import { fillTemplate } from "../headerTemplate";
import { appendPlaceholder, placeholderButtons, type TemplateKey } from "./pageChoices";
import { Hint, LayoutSwitch, useSettingsWriters } from "./SettingsFields";

const HEADER: readonly TemplateKey[] = ["headerLeft", "headerCenter", "headerRight"];
const FOOTER: readonly TemplateKey[] = ["footerLeft", "footerCenter", "footerRight"];

function TemplateRow({ keys, legend, onFocusField }: { keys: readonly TemplateKey[]; legend: string; onFocusField: (key: TemplateKey) => void }) {
  const { updateLayout } = useSettingsWriters();
  const layout = useThesis((s) => s.project?.layout);
  const captions = [t("Sinistra"), t("Centro"), t("Destra")];
  return (
    <fieldset className="field-grid">
      <legend>{legend}</legend>
      {keys.map((key, i) => (
        <label key={key} className="field">
          {captions[i]}
          <input
            value={layout?.[key] ?? ""}
            placeholder={t("vuoto")}
            data-field={key}
            onFocus={() => onFocusField(key)}
            onChange={(e) => updateLayout({ [key]: e.target.value })}
          />
        </label>
      ))}
    </fieldset>
  );
}

function OddPagePreview() {
  const project = useThesis((s) => s.project);
  if (!project) return null;
  const sample = { chapter: "2. " + t("Stato dell’arte"), page: 14, pages: 96 };
  const fill = (key: TemplateKey) => fillTemplate(project.layout[key], project, sample);
  return (
    <figure className="field">
      <figcaption>{t("Anteprima di una pagina dispari")}</figcaption>
      <div className="page-preview">
        {HEADER.map((k) => (
          <span key={k}>{fill(k)}</span>
        ))}
        {FOOTER.map((k) => (
          <span key={k}>{fill(k)}</span>
        ))}
      </div>
    </figure>
  );
}

export function HeadersTab() {
  const { updateLayout } = useSettingsWriters();
  const thesisStore = useThesisStore();
  const [target, setTarget] = useState<TemplateKey>("headerLeft");
  const insert = (token: string) => {
    const project = thesisStore.getState().project;
    if (project) updateLayout({ [target]: appendPlaceholder(project.layout[target], token) });
  };
  return (
    <>
      <Hint>{t("Scegli cosa mostrare in alto e in basso in ogni pagina. Fai clic su un campo e poi su un segnaposto per inserirlo.")}</Hint>
      <div className="placeholders">
        {placeholderButtons().map((p) => (
          // Pressing the button must not take the focus's memory away from the field.
          <button key={p.token} type="button" title={p.token} onMouseDown={(e) => e.preventDefault()} onClick={() => insert(p.token)}>
            {p.caption}
          </button>
        ))}
      </div>
      <TemplateRow keys={HEADER} legend={t("Intestazione")} onFocusField={setTarget} />
      <TemplateRow keys={FOOTER} legend={t("Piè di pagina")} onFocusField={setTarget} />
      <LayoutSwitch field="hideOnChapterStart" label={t("Nascondi l’intestazione sulla prima pagina di ogni capitolo")} />
      <LayoutSwitch field="mirrored" label={t("Pagine affiancate (stampa fronte-retro): sinistra e destra si scambiano sulle pagine pari")} />
      <OddPagePreview />
    </>
  );
}
