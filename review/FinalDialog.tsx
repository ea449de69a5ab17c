// "Tipografia: versione definitiva": checks, then the unlock code and the
// freeze, then the files for the print shop from the frozen thesis.
import { useId, useState } from "react";
import { t } from "../base/i18n";
import { useModalDialog } from "../core/ui/useModalDialog";
import { useThesis, useThesisStore } from "../core/useThesis";
import type { ExporterLoaders } from "../output/export/fileFormats";
import type { ExportFiles } from "../output/export/runExport";
import { PrintPreview, type Paginate, type PdfAHost } from "../output/preview/PrintPreview";
import type { PreviewRequest } from "../output/preview/previewModel";
import { FinalChecksStep } from "./FinalChecksStep";
import { FinalCodeStep } from "./FinalCodeStep";
import type { FreezeOutcome } from "./freeze";
import { FrozenStep } from "./FrozenStep";
import "./review.css";

export interface FinalDialogProps {
  freeze: (code: string) => Promise<FreezeOutcome>;
  files?: ExportFiles;
  exporters?: ExporterLoaders;
  pdfAHost?: PdfAHost;
  paginate?: Paginate;
}

type Step = 1 | 2 | 3;

export function FinalDialog({ freeze, files, exporters, pdfAHost, paginate }: FinalDialogProps) {
  const id = useId();
  const store = useThesisStore();
  const frozen = useThesis((s) => s.project?.frozen != null);
  const [step, setStep] = useState<Step>(() => (store.getState().project?.frozen ? 3 : 1));
  const [preview, setPreview] = useState<PreviewRequest | null>(null);
  const close = () => store.getState().closeDialog();
  const modal = useModalDialog({ onCancel: close });

  if (preview) {
    return (
      <PrintPreview
        request={preview}
        pdfAHost={pdfAHost}
        paginate={paginate}
        onClose={close}
        onPdfASaved={() => store.getState().recordExport("tipografia-pdfa", true)}
      />
    );
  }

  // Unfrozen from elsewhere while open: the files step no longer holds.
  const shown: Step = step === 3 && !frozen ? 1 : step;
  const steps = [t("Controlli"), t("Conferma e codice"), t("Congelata")];
  const doFreeze = async (code: string) => {
    if ((await freeze(code)) === "frozen") setStep(3);
  };

  return (
    <dialog {...modal} className="review-dialog final-dialog" aria-labelledby={`${id}-title`}>
      <h2 id={`${id}-title`}>{t("Tipografia: versione definitiva")}</h2>
      <ol className="final-steps">
        {steps.map((label, index) => (
          <li key={label} aria-current={shown === index + 1 ? "step" : undefined}>
            {label}
          </li>
        ))}
      </ol>
      {shown === 1 && <FinalChecksStep onNext={() => setStep(2)} onCancel={close} />}
      {shown === 2 && <FinalCodeStep onBack={() => setStep(1)} onFreeze={doFreeze} />}
      {shown === 3 && (
        <FrozenStep
          files={files}
          exporters={exporters}
          onClose={close}
          onPreview={(lang) => {
            modal.ref.current?.close?.();
            setPreview({ title: t("Tipografia — versione definitiva"), pdfA: true, pdfAMain: true, lang });
          }}
        />
      )}
    </dialog>
  );
}
