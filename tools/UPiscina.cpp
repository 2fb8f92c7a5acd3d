/*
 * Constructs the pool tool as a FigureTool over PoolShapes::shapes().
 */
#include "tools/UPiscina.h"

#include "calc/PoolShapes.h"

TFormPiscina* FormPiscina = nullptr;

TFormPiscina::TFormPiscina()
    : FigureTool("FormPiscina", PoolShapes::shapes(), {{8, 8, 340, 380}, {372, 590}, 196, 8, 48, 100, true})
{
}
