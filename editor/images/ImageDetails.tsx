// The selected image of the library: its name, size and uses, its licence, the
// attribution the licence asks for, and what can be done with it.
import { useState } from "react";
import { fileBridge } from "../../core/fileBridge";
import type { ImageRecord } from "../../core/thesisTypes";
import { useThesisStore } from "../../core/useThesis";
import { t } from "../../base/i18n";
import { insertFigureAtCursor } from "./insertFigure";
import { LICENSE_IDS, LICENSES, licenseInfo, sourceHost, type LicenseId } from "./licences";
import { onEnter } from "../../core/ui/onEnter";

type TextField = "name" | "author" | "sourceUrl";

/**
 * A field written to the record when the edit leaves it: each change of a record
 * makes the image cross to the file again, so a keystroke must not.
 */
function RecordField({ image, field, label, placeholder }: { image: ImageRecord; field: TextField; label: string; placeholder?: string }) {
  const thesisStore = useThesisStore();
  const [text, setText] = useState(image[field]);
  const commit = () => {
    const value = field === "name" ? text.trim() || image.name : text.trim();
    setText(value);
    if (value !== image[field]) thesisStore.getState().updateImage(image.id, { [field]: value });
  };
  return (
    <input
      className={`image-${field}`}
      aria-label={label}
      placeholder={placeholder}
      value={text}
      onChange={(event) => setText(event.target.value)}
      onBlur={commit}
      onKeyDown={onEnter(commit)}
    />
  );
}

function licenceHeading(image: ImageRecord): string {
  if (image.licenseVerified) return t("Licenza verificata alla fonte");
  return licenseInfo(image.license).level === "bad" ? t("Licenza da verificare") : t("Licenza dichiarata da te");
}

export function ImageDetails({ image, uses, onDeleted }: { image: ImageRecord; uses: number; onDeleted: () => void }) {
  const thesisStore = useThesisStore();
  const store = () => thesisStore.getState();
  const info = licenseInfo(image.license);

  const chooseLicense = (id: LicenseId) => store().updateImage(image.id, { license: id, licenseVerified: false, licenseUrl: LICENSES[id].deed });

  const remove = () => {
    const question =
      uses > 0
        ? t("L’immagine è usata {n} volte nel testo: le figure resteranno vuote. Eliminarla?", { n: uses })
        : t("Eliminare l’immagine dal gestore?");
    if (!window.confirm(question)) return;
    store().removeImage(image.id);
    onDeleted();
  };

  const openSource = () => {
    fileBridge.openExternal(image.sourceUrl).catch((error: unknown) => {
      store().notify(t(error instanceof Error ? error.message : String(error)), "error");
    });
  };

  return (
    <div className="image-details" data-image-id={image.id}>
      <RecordField image={image} field="name" label={t("Nome dell’immagine")} />
      <p className="hint">
        {`${image.width} × ${image.height} px · `}
        {uses > 0 ? t("usata {n}×", { n: uses }) : t("non ancora usata")}
      </p>
      <div className={`licence-box level-${info.level}`}>
        <h3>{licenceHeading(image)}</h3>
        <select aria-label={t("Licenza")} value={info.id} disabled={image.licenseVerified} onChange={(event) => chooseLicense(event.target.value as LicenseId)}>
          {LICENSE_IDS.map((id) => (
            <option key={id} value={id}>
              {LICENSES[id].label()}
            </option>
          ))}
        </select>
        <p className="hint">{info.hint()}</p>
        {image.licenseVerified && (
          <button type="button" onClick={() => store().updateImage(image.id, { licenseVerified: false })}>
            {t("Modifica manualmente")}
          </button>
        )}
      </div>
      {info.needsAttribution && <RecordField image={image} field="author" label={t("Autore")} placeholder={t("Autore (per l’attribuzione)")} />}
      <RecordField image={image} field="sourceUrl" label={t("Fonte (URL)")} placeholder={t("Fonte (URL)")} />
      <div className="actions">
        <button type="button" className="primary" onClick={() => insertFigureAtCursor(thesisStore, image)}>
          {t("Inserisci")}
        </button>
        <button type="button" onClick={() => store().openDialog("imageEditor", { imageId: image.id })}>
          {t("Modifica")}
        </button>
        {sourceHost(image.sourceUrl) !== null && /^https?:/i.test(image.sourceUrl) && (
          <button type="button" onClick={openSource}>
            {t("Apri la fonte")}
          </button>
        )}
        <button type="button" className="danger" onClick={remove}>
          {t("Elimina")}
        </button>
      </div>
    </div>
  );
}
